import QtQuick

// Keeps clicks, the wheel and hovering from whatever lies beneath its parent.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true
}
