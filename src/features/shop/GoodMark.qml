import QtQuick
import Hokm.Widgets

// How long the player still has a good, or its offer lasts.
Rectangle {
    property alias text: caption.text

    implicitHeight: 20
    visible: text !== ""
    radius: height / 2
    color: "#E6174A2B"
    border.color: Qt.alpha(AppColors.success, 0.7)

    ScaledText {
        id: caption

        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        size: 11
        weight: Font.Bold
        color: "white"
    }
}
