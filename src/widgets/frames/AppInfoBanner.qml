import QtQuick
import Hokm.Widgets

BannerSurface {
    id: root

    property alias text: message.text
    property alias fontSize: message.size

    implicitWidth: message.implicitWidth + 46
    implicitHeight: 36

    Icon {
        id: icon

        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        name: "info_outline"
        size: 16
        color: Qt.alpha(AppColors.cream, 0.7)
    }

    ScaledText {
        id: message

        anchors { left: icon.right; leftMargin: 6; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        alignment: Text.AlignLeft
        size: 11
    }
}
