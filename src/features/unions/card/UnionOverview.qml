import QtQuick
import QtQuick.Layouts
import Hokm.Unions
import Hokm.Widgets

// Who a union is, its figures, and what the viewer can do with it.
ColumnLayout {
    id: root

    required property UnionViewModel vm
    readonly property string scoreLabel: CommonTexts.score

    component Figure: UnionFigure {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
    }
    component Rule: Rectangle {
        implicitWidth: 1
        implicitHeight: 1
        color: Qt.alpha(AppColors.amber, 0.4)
    }

    spacing: 12

    RowLayout {
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        spacing: 8

        UnionLogoBadge { logoId: root.vm.card.logoId; flagId: root.vm.card.flagId; size: 46 }
        Column {
            Layout.fillWidth: true

            ScaledText {
                width: parent.width
                text: root.vm.card.name
                alignment: Text.AlignLeft
                size: 16
                color: AppColors.paleGold
            }
            Paragraph {
                width: parent.width
                text: root.vm.card.description
                size: 11
                leading: 1.35
                color: AppColors.sand
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        UnionStackedStat {
            Layout.preferredWidth: 56
            // The union's figures name their counts otherwise than the lists' columns do.
            label: Lang.pick({ fa: "اعضا", en: "Members", ar: "الأعضاء", tr: "Üyeler" })
            icon: "person"
            value: `${root.vm.card.memberCount}/${root.vm.card.maxMembers}`
        }
        UnionStackedStat { Layout.preferredWidth: 56; label: root.scoreLabel; value: Lang.number(root.vm.card.score) }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: 4

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 72
            radius: 10
            color: AppColors.shadowSoft(0.24)
            border.color: Qt.alpha(AppColors.honey, 0.55)

            RowLayout {
                anchors { fill: parent; margins: 6 }
                spacing: 6

                GridLayout {
                    columns: 3
                    rowSpacing: 2

                    Figure {
                        // Like the members, the union's coins and wins are worded otherwise than the lists' columns.
                        label: Lang.pick({ fa: "سکه‌ها", en: "Coins", ar: "العملات", tr: "Jetonlar" })
                        value: Lang.number(root.vm.card.memberCoins)
                    }
                    Rule { implicitHeight: 14 }
                    Figure { label: root.scoreLabel; currency: CurrencyIcon.Cup; value: Lang.number(root.vm.card.score) }
                    Rule { Layout.columnSpan: 3; Layout.fillWidth: true }
                    Figure {
                        label: Lang.pick({
                            fa: "سکه میزها",
                            en: "Table coins",
                            ar: "عملات الطاولة",
                            tr: "Masa jetonları"
                        })
                        value: Lang.number(root.vm.card.tableCoins)
                    }
                    Rule { implicitHeight: 14 }
                    Figure {
                        label: Lang.pick({ fa: "بردها", en: "Wins", ar: "الفوز", tr: "Galibiyetler" })
                        icon: "style"
                        value: Lang.number(root.vm.card.totalWins)
                    }
                }
                Rule { Layout.fillHeight: true }
                UnionStackedStat {
                    Layout.preferredWidth: 40
                    label: CommonTexts.rank
                    icon: "equalizer"
                    value: root.vm.card.unionRank
                }
            }
        }
        UnionActionBox {
            objectName: "joinUnion"
            visible: label !== ""
            enabled: root.vm.canJoin
            label: root.vm.joinLabel
            icon: "group_add"
            onTapped: root.vm.joinPreviewed()
        }
        UnionActionBox {
            objectName: "editUnion"
            visible: root.vm.canManage
            label: Lang.pick({ fa: "ویرایش", en: "Edit", ar: "تعديل", tr: "Düzenle" })
            icon: "edit"
            onTapped: root.vm.selectSection(UnionViewModel.EditUnion)
        }
        UnionActionBox {
            objectName: "leaveUnion"
            visible: root.vm.canLeave
            label: Lang.pick({ fa: "خروج از اتحاد", en: "Leave union", ar: "مغادرة الاتحاد", tr: "Birlikten ayrıl" })
            icon: "exit_to_app"
            onTapped: root.vm.leave()
        }
    }
}
