import QtQuick
import Hokm.Widgets

// The praise or the comfort, which fades in and slides up a moment after it is made.
Surface {
    id: root

    required property bool won
    required property color accent
    required property var lines

    property real clock

    implicitHeight: column.height + 24
    opacity: Curves.at(Curves.easeOut, clock, 0.4, 1)
    transform: Translate { y: 0.22 * root.height * (1 - Curves.at(Curves.easeOutCubic, root.clock, 0.4, 1)) }
    radius: 14
    fill: Paint.diagonal(won ? [Qt.alpha(accent, 0.22), Qt.alpha(AppColors.umber, 0.92)] : [AppColors.lossMessageTop, AppColors.lossMessageFoot])
    stroke: won ? Qt.alpha(accent, 0.55) : AppColors.white(0.18)
    strokeWidth: 1.2
    shadows: [Paint.shadow(AppColors.shadowSoft(0.28), 10, 0, 4)]

    NumberAnimation on clock { from: 0; to: 1; duration: 900 }

    Column {
        id: column

        anchors.centerIn: parent
        width: root.width - 12
        spacing: 8

        Repeater {
            model: root.lines

            Paragraph {
                required property string modelData

                width: column.width
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                size: root.won ? 13.5 : 13
                weight: Font.ExtraBold
                leading: 1.5
                color: root.won ? AppColors.cream : AppColors.lossText
            }
        }
    }
}
