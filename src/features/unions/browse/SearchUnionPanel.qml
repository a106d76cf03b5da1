import QtQuick
import QtQuick.Layouts
import Hokm.Unions
import Hokm.Widgets

ColumnLayout {
    id: root

    required property UnionViewModel vm

    spacing: 0

    AppTextField {
        objectName: "unionQuery"
        Layout.fillWidth: true
        Layout.margins: 10
        Layout.topMargin: 0
        implicitHeight: 40
        text: root.vm.lists.query
        hint: Lang.pick({
            fa: "نام اتحادی که مدنظرت هست را همینجا سرچ کن...",
            en: "Search for the union name you want here...",
            ar: "ابحث هنا عن اسم الاتحاد الذي تريده...",
            tr: "İstediğin birliğin adını burada ara..."
        })
        onEdited: query => root.vm.lists.search(query)
    }
    TableHeader {
        TableHeading {
            text: CommonTexts.details
            share: 5
            divider: false
        }
        TableHeading { text: CommonTexts.memberCount }
        TableHeading { text: CommonTexts.joinUnion }
    }
    UnionList {
        loading: root.vm.lists.searching
        model: root.vm.lists.results

        delegate: TableRow {
            id: row

            required property string name
            required property string description
            required property string flagId
            required property int memberCount
            required property int maxMembers
            required property string joinLabel
            required property bool canJoin

            objectName: "unionRow"
            label: name
            onTapped: root.vm.previewResult(index)

            UnionDetailsCell { flagId: row.flagId; name: row.name; description: row.description; divider: false }
            TableCell {
                ScaledText {
                    anchors.fill: parent
                    text: `${row.memberCount} / ${row.maxMembers}`
                    weight: Font.DemiBold
                }
            }
            TableCell {
                AppButton {
                    objectName: "joinUnion"
                    anchors.centerIn: parent
                    width: Math.min(104, parent.width)
                    height: 30
                    enabled: row.canJoin
                    kind: row.canJoin ? AppButton.Primary : AppButton.Secondary
                    label: row.joinLabel
                    fontSize: 11
                    onClicked: root.vm.joinResult(row.index)
                }
            }
        }
    }
}
