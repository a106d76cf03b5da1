import QtQuick
import Hokm.Widgets

// The column in the middle of a lobby page.
Item {
    anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
    width: Metrics.breakpoints.gameLobbyContentMaxWidth(parent.width)
}
