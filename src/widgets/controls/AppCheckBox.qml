import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A box with its label. A tap anywhere on the row is reported; ticking is up to its owner.
PressableWidget {
    id: root

    property bool checked: false

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    pressedScale: 0.99

    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 10

        Rectangle {
            implicitWidth: 28
            implicitHeight: 28
            radius: 8
            color: root.checked ? Qt.alpha(AppColors.honey, 0.35) : AppColors.shadowSoft(0.3)
            border.color: root.checked ? AppColors.cream : Qt.alpha(AppColors.honey, 0.5)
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
                size: 18
                opacity: root.checked ? 1 : 0

                Behavior on opacity {
                    NumberAnimation { duration: 160 }
                }
            }
        }

        Paragraph {
            Layout.fillWidth: true
            text: root.label
            weight: Font.Bold
        }
    }
}
