import QtQuick
import Hokm.Widgets

// A price in As, after an optional label. It shrinks as a whole to the width it is given.
Item {
    id: root

    required property int amount
    property string label
    property color color: AppColors.paleGold

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row

        anchors.centerIn: parent
        scale: Math.min(1, root.width / Math.max(1, implicitWidth))
        spacing: 3.6

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.label.trim() !== ""
            width: implicitWidth + 1.8
            text: root.label
            weight: Font.Bold
            color: root.color
        }

        CurrencyIcon {
            anchors.verticalCenter: parent.verticalCenter
            kind: CurrencyIcon.As
            size: 15
        }

        AppText {
            text: Lang.number(root.amount)
            size: 13
            weight: Font.ExtraBold
            color: root.color
        }
    }
}
