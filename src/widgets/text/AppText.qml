import QtQuick
import Hokm.Widgets

// Plain text in the client's font, aligned to the start of the reading direction.
Text {
    property real size: 12
    property int weight: Font.Black
    // The distance between lines as a multiple of the size; 0 leaves it to the font.
    property real leading: 0

    color: AppColors.cream
    font.family: AppFonts.text
    font.pixelSize: Math.max(1, Math.round(size))
    font.weight: weight
    lineHeightMode: leading > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: leading > 0 ? leading * size : 1
    horizontalAlignment: Text.AlignLeft
    textFormat: Text.PlainText

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
