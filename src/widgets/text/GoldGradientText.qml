import QtQuick
import Hokm.Widgets

PaintedText {
    property real gradientRadius: 10.5

    fill: Paint.radial(Qt.point(0.5, 0.5), gradientRadius, AppDecorations.textGold)

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
