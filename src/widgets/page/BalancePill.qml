import QtQuick
import Hokm.Widgets

// One of the player's balances, and the way to more of it.
PressableWidget {
    id: root

    required property real amount
    property alias kind: icon.kind

    implicitWidth: 104
    implicitHeight: 28
    label: figure.text

    Rectangle {
        anchors { fill: parent; margins: 1; leftMargin: 6 }
        radius: height / 2
        color: AppColors.shadowSoft(0.45)
        border.color: Qt.alpha(AppColors.honey, root.hovered ? 0.95 : 0.55)
    }

    CurrencyIcon {
        id: icon

        anchors.left: parent.left
        size: root.height
    }

    ScaledText {
        id: figure

        anchors { fill: parent; leftMargin: icon.size + 2; rightMargin: 9 }
        text: Lang.number(root.amount)
        size: 13
        weight: Font.ExtraBold
        color: AppColors.paleGold
    }
}
