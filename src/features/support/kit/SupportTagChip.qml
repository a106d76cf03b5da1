import QtQuick
import Hokm.Support
import Hokm.Widgets

SupportBox {
    property alias icon: glyph.name
    property alias text: caption.text

    implicitWidth: caption.implicitWidth + 32
    implicitHeight: 24
    visible: text !== ""
    radius: 8
    tint: 0.16
    edge: 0.5

    Icon {
        id: glyph

        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        name: "local_offer"
        size: 12
    }

    ScaledText {
        id: caption

        anchors { fill: parent; leftMargin: 24; rightMargin: 8 }
        size: 10
        color: AppColors.paleGold
    }
}
