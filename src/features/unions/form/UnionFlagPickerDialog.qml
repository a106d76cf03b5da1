import QtQuick
import QtQuick.Layouts
import Hokm.Unions
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property UnionFlagPickerViewModel vm
    readonly property int columns: Metrics.breakpoints.unionFlagPickerCrossAxisCount(width)

    maxWidth: 540

    UnionPanelContainer {
        // Whole pixels, so that its flags are drawn as sharply by every renderer.
        implicitHeight: Math.round(76 + 0.52 * root.height)

        ColumnLayout {
            anchors { fill: parent; margins: 10 }
            spacing: 12

            UnionPanelHeaderBar {
                title: Lang.pick({
                    fa: "پرچم اتحادت را انتخاب کن!",
                    en: "Choose your union flag!",
                    ar: "اختر علم اتحادك!",
                    tr: "Birlik bayrağını seç!"
                })
                onBack: root.vm.close()
            }
            GridView {
                id: grid

                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                cellWidth: Math.floor(width / root.columns)
                cellHeight: Math.round(cellWidth / (root.columns < 6 ? 0.88 : 0.92))
                model: root.vm.flagIds

                delegate: UnionFlagTile {
                    required property string modelData

                    objectName: modelData
                    width: grid.cellWidth
                    height: grid.cellHeight
                    label: modelData
                    flagId: modelData
                    badge: modelData === root.vm.selectedId ? "check" : ""
                    onTapped: root.vm.choose(modelData)
                }

                WheelScroll { view: grid }
                ScrollBar { view: grid }
            }
        }
    }
}
