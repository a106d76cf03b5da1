import QtQuick
import QtQuick.Layouts
import Hokm.Unions
import Hokm.Widgets

ColumnLayout {
    id: root

    required property UnionViewModel vm
    readonly property UnionListsViewModel lists: vm.lists

    component CategoryTab: AppToggleButton {
        required property int category

        objectName: `category-${category}`
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        selected: root.lists.category === category
        onTapped: root.lists.selectCategory(category)
    }

    spacing: 0

    RowLayout {
        Layout.margins: 10
        Layout.topMargin: 0
        spacing: 6

        CategoryTab {
            category: 0
            label: Lang.pick({ fa: "ولتوران سکه", en: "Coin Morvaks", ar: "فرتان العملات", tr: "Jeton karvinleri" })
        }
        CategoryTab {
            category: 1
            label: Lang.pick({ fa: "ولتوران حکم", en: "Hokm Morvaks", ar: "فرتان الحكم", tr: "Hokm karvinleri" })
        }
        CategoryTab {
            category: 2
            label: Lang.pick({ fa: "ولتوران میز", en: "Table Morvaks", ar: "فرتان الطاولات", tr: "Masa karvinleri" })
        }
    }
    TableHeader {
        TableHeading { text: CommonTexts.rank; share: 2; divider: false }
        TableHeading { text: CommonTexts.details; share: 5 }
        TableHeading { text: CommonTexts.memberCount }
        TableHeading {
            // The columns name their counts otherwise than a union's figures do.
            text: root.lists.countsWins ? Lang.pick({ fa: "برد", en: "Wins", ar: "فوز", tr: "Galibiyet" })
                : Lang.pick({ fa: "سکه", en: "Coins", ar: "عملات", tr: "Jeton" })
        }
    }
    UnionList {
        loading: root.lists.topLoading
        model: root.lists.top

        delegate: TableRow {
            id: row

            required property int rank
            required property string name
            required property string description
            required property string flagId
            required property int memberCount
            required property int maxMembers
            required property real score

            objectName: "unionRow"
            label: name
            onTapped: root.vm.previewTopUnion(index)

            UnionRankBadge { place: row.rank }
            UnionDetailsCell { flagId: row.flagId; name: row.name; description: row.description }
            TableCell {
                ScaledText {
                    anchors.fill: parent
                    text: `${row.memberCount}/${row.maxMembers}`
                    weight: Font.DemiBold
                }
            }
            TableCell {
                UnionFigure {
                    anchors.fill: parent
                    icon: root.lists.countsWins ? "style" : ""
                    value: Lang.number(row.score)
                }
            }
        }
    }
}
