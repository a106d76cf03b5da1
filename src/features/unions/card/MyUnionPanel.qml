import QtQuick
import QtQuick.Layouts
import Hokm.Unions
import Hokm.Widgets

// A union in full: the player's own, or one that they preview.
ColumnLayout {
    id: root

    required property UnionViewModel vm
    readonly property string settingsLabel: CommonTexts.settings

    spacing: 8

    UnionOverview {
        Layout.fillHeight: false
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        vm: root.vm
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: 10
        Layout.topMargin: 0
        radius: 10
        color: AppColors.shadowSoft(0.18)
        border.color: Qt.alpha(AppColors.honey, 0.55)

        ColumnLayout {
            anchors { fill: parent; margins: 1 }
            spacing: 0

            TableHeader {
                radius: 9

                TableHeading { text: CommonTexts.rank; share: 2; divider: false }
                TableHeading { text: CommonTexts.details; share: 5 }
                TableHeading { text: CommonTexts.score }
                TableHeading { text: root.settingsLabel; share: 2; visible: root.vm.canManage }
            }
            UnionList {
                model: root.vm.members

                delegate: TableRow {
                    id: row

                    required property int rank
                    required property string displayName
                    required property string avatarAsset
                    required property int level
                    required property bool isVip
                    required property real score
                    required property bool isOwner

                    objectName: "memberRow"
                    label: displayName
                    onTapped: root.vm.openMember(index)

                    UnionRankBadge { place: row.rank }
                    PlayerCell { name: row.displayName; avatar: row.avatarAsset; level: row.level; vip: row.isVip }
                    AmountCell { amount: row.score; iconSize: 17 }
                    TableCell {
                        share: 2
                        visible: root.vm.canManage

                        MemberSettingsButton {
                            anchors.fill: parent
                            enabled: !row.isOwner
                            label: root.settingsLabel
                            onTapped: root.vm.openMember(row.index, true)
                        }
                    }
                }
            }
        }
    }
}
