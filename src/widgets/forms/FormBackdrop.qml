import QtQuick
import Hokm.Widgets

// The background of a page with a form. A click on it takes the keyboard away from the fields.
ScreenBackground {
    MouseArea {
        anchors.fill: parent
        onClicked: forceActiveFocus()
    }
}
