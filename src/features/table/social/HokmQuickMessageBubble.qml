import QtQuick
import Hokm.Widgets

// An emoji picture or, without one, a message in a dark box.
MouseArea {
    id: root

    property string message
    property string emojiAsset

    readonly property bool isEmoji: emojiAsset !== ""

    width: isEmoji ? 128 : words.contentWidth + 28
    height: isEmoji ? 128 : words.height + 20

    NumberAnimation on scale { from: 0.6; to: 1; duration: 180; easing: Curves.easeOutBack }

    Picture {
        anchors.fill: parent
        visible: root.isEmoji
        asset: root.emojiAsset
    }

    Surface {
        anchors.fill: parent
        visible: !root.isEmoji
        radius: 12
        fill: AppColors.shadowSoft(0.78)
        stroke: Qt.alpha(AppColors.paleGold, 0.55)
        shadows: [Paint.shadow(AppColors.shadowSoft(0.35), 8, 0, 3)]

        Paragraph {
            id: words

            anchors.centerIn: parent
            width: 148
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 3
            elide: Text.ElideRight
            text: root.message
            size: 17
            weight: Font.Bold
            leading: 1.35
        }
    }
}
