import QtQuick
import Hokm.Widgets

// Scrolls vertically when its content is taller than it is. Set `contentHeight`.
Flickable {
    id: root

    implicitHeight: contentHeight
    contentWidth: width
    clip: true
    interactive: contentHeight > height + 1
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    WheelScroll { view: root }
    ScrollBar { view: root }
}
