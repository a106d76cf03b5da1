import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// The frame of a question or a warning: an icon in a circle, a title, a message, and then its children.
Surface {
    id: root

    default property alias content: column.data
    property alias icon: glyph.name
    property alias iconColor: glyph.color
    property color ringColor: AppColors.amber
    property alias title: heading.text
    property alias message: body.text

    implicitHeight: column.implicitHeight + 42
    radius: 16
    fill: AppColors.dialogGround
    stroke: Qt.alpha(AppColors.amber, 0.85)
    strokeWidth: 1.5
    shadows: [Paint.shadow(AppColors.shadowSoft(0.5), 24, 0, 8)]

    ColumnLayout {
        id: column

        anchors { fill: parent; margins: 20; topMargin: 22 }
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 52
            implicitHeight: 52
            radius: 26
            color: Qt.alpha(root.ringColor, 0.18)
            border.color: Qt.alpha(root.ringColor, 0.7)

            Icon {
                id: glyph

                anchors.centerIn: parent
                size: 28
                color: AppColors.paleGold
            }
        }

        ScaledText {
            id: heading

            Layout.fillWidth: true
            size: 18
            color: AppColors.paleGold
        }

        Paragraph {
            id: body

            Layout.fillWidth: true
            Layout.bottomMargin: 6
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            size: 14
            color: AppColors.white(0.88)
        }
    }
}
