import QtQuick
import Hokm.Widgets

// The last gift that a seat has received, which is also the way to send it one.
PressableWidget {
    id: root

    property string emoji

    width: 34
    height: 34
    label: Lang.pick({ fa: "هدیه", en: "Gift", ar: "هدية", tr: "Hediye" })
    pressedScale: 0.88
    onEmojiChanged: if (emoji !== "") pop.restart()

    EmojiText {
        anchors.centerIn: parent
        text: root.emoji || "🎁"
        size: root.emoji ? 19 : 15

        NumberAnimation on scale {
            id: pop

            running: false
            from: 0
            to: 1
            duration: 420
            easing: Curves.elasticOut
        }
    }
}
