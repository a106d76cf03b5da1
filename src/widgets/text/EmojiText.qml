import QtQuick
import Hokm.Widgets

// An emoji, always in colour.
Text {
    property real size: 20

    font.family: AppFonts.emoji
    font.pixelSize: Math.round(size)
    textFormat: Text.PlainText
}
