import QtQuick

// An emoji, always in colour.
Text {
    property real size: 20

    font.family: "Noto Color Emoji"
    font.pixelSize: Math.round(size)
    textFormat: Text.PlainText
}
