import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// The creation forms' way to the table picker: the table chosen, and an offer to change it.
PressableWidget {
    id: root

    required property string tableAsset

    implicitHeight: 72
    label: caption.text

    Surface {
        anchors.fill: parent
        radius: 14
        fill: Paint.vertical([Qt.alpha(AppColors.umber, 0.9), Qt.alpha(AppColors.darkBronze, 0.8)])
        stroke: Qt.alpha(AppColors.amber, 0.55)
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 10; rightMargin: 12 }
        spacing: 12

        PeriodTableRotatedImage {
            Layout.preferredWidth: 96
            Layout.preferredHeight: 52
            asset: root.tableAsset
            fit: Picture.Cover
            radius: 8
        }

        ScaledText {
            id: caption

            Layout.fillWidth: true
            alignment: Text.AlignLeft
            text: CommonTexts.gameTable
            size: 14
            color: AppColors.paleGold
        }

        Rectangle {
            Layout.preferredWidth: change.implicitWidth + 30
            Layout.preferredHeight: 26
            radius: 13
            color: Qt.alpha(AppColors.amber, 0.22)
            border { color: Qt.alpha(AppColors.amber, 0.6); width: 1 }

            Row {
                anchors.centerIn: parent
                spacing: 2

                AppText {
                    id: change

                    anchors.verticalCenter: parent.verticalCenter
                    text: Lang.pick({ fa: "تغییر", en: "Change", ar: "تغيير", tr: "Değiştir" })
                    size: 11
                    color: AppColors.paleGold
                }

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron_right"
                    directional: true
                    size: 16
                    color: AppColors.paleGold
                }
            }
        }
    }
}
