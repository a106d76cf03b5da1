import QtQuick
import Hokm.Widgets

// A title in the three colours of a gameplay level.
PaintedText {
    required property var colors

    size: 25
    fill: Paint.radial(Qt.point(0.5, 0.5), 2.5, colors)
    shadows: [Paint.shadow(AppColors.shade, 6, 0, 3)]
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
