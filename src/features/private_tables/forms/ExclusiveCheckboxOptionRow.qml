import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A rule the host can switch, with a gold box at the end of its row. A tap anywhere on the row asks for the other value.
PressableWidget {
    id: root

    property bool checked: false

    signal toggled(bool checked)

    implicitHeight: 36
    pressedScale: 0.99
    onTapped: root.toggled(!root.checked)

    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    RowLayout {
        anchors.fill: parent
        spacing: 10

        ScaledText {
            Layout.fillWidth: true
            Layout.fillHeight: true
            alignment: Text.AlignLeft
            text: root.label
            size: 13
            weight: Font.Bold
            color: AppColors.sand
        }
        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 9
            color: root.checked ? Qt.alpha(AppColors.honey, 0.38) : AppColors.shadowSoft(0.35)
            border.color: root.checked ? AppColors.cream : Qt.alpha(AppColors.honey, 0.45)
            border.width: 1.5

            Behavior on color {
                ColorAnimation { duration: 160 }
            }
            Behavior on border.color {
                ColorAnimation { duration: 160 }
            }

            Icon {
                anchors.centerIn: parent
                name: "check"
                size: 24
                opacity: root.checked ? 1 : 0

                Behavior on opacity {
                    NumberAnimation { duration: 160 }
                }
            }
        }
    }
}
