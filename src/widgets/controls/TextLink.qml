import QtQuick
import Hokm.Widgets

// A quiet way on: only its label or, when `outlined`, an underlined label in a thin border.
PressableWidget {
    id: root

    property bool outlined: false

    implicitWidth: caption.implicitWidth + 24
    implicitHeight: outlined ? 38 : 30
    pressedScale: 0.97

    Accessible.role: Accessible.Link

    Rectangle {
        anchors.fill: parent
        visible: root.outlined
        radius: 8
        color: "transparent"
        border.color: Qt.alpha(AppColors.honey, 0.4)
    }

    ScaledText {
        id: caption

        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        text: root.label
        weight: Font.Bold
        font.underline: root.outlined
        color: Qt.alpha(AppColors.paleGold, root.hovered ? 1 : 0.78)
    }
}
