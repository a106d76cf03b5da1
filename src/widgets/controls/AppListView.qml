import QtQuick
import Hokm.Widgets

// A vertical list that creates only the rows in view.
ListView {
    id: root

    clip: true
    boundsBehavior: Flickable.StopAtBounds

    WheelScroll { view: root }
    ScrollBar { view: root }
}
