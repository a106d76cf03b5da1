import QtQuick
import Hokm.Support
import Hokm.Widgets

// The player's messages stand at the start of the reading direction, and those of support at its end.
Item {
    id: root

    required property bool fromSupport
    required property string body
    required property string time

    implicitHeight: bubble.height

    // The message on one line. The wrapped text's own implicit width may follow the width that it is given, which
    // follows this.
    Paragraph {
        id: unwrapped

        visible: false
        wrapMode: Text.NoWrap
        text: message.text
        size: message.size
        weight: message.weight
        leading: message.leading
    }

    SupportBox {
        id: bubble

        anchors { left: parent.left; leftMargin: root.fromSupport ? root.width - width : 0 }
        width: Math.min(0.78 * root.width, Math.max(sender.implicitWidth, unwrapped.implicitWidth, stamp.implicitWidth) + 25)
        height: lines.height + 20
        color: root.fromSupport ? Qt.alpha(AppColors.amber, 0.18) : AppColors.shadowSoft(0.35)
        edge: root.fromSupport ? 0.55 : 0.3

        Column {
            id: lines

            anchors { left: parent.left; right: parent.right; margins: 12; verticalCenter: parent.verticalCenter }
            spacing: 4

            AppText {
                id: sender

                width: parent.width
                text: root.fromSupport ? SupportLabels.support : CommonTexts.you
                size: 9
                color: root.fromSupport ? AppColors.paleGold : Qt.alpha(AppColors.sand, 0.75)
            }

            Paragraph {
                id: message

                width: parent.width
                text: root.body
                size: 12
                leading: 1.7
                color: root.fromSupport ? AppColors.cream : AppColors.sand
            }

            AppText {
                id: stamp

                width: parent.width
                visible: text !== ""
                text: root.time
                size: 9
                weight: Font.Medium
                color: Qt.alpha(AppColors.sand, 0.6)
            }
        }
    }
}
