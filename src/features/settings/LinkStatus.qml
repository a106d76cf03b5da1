import QtQuick
import Hokm.Widgets

// Whether a way back into the account is linked: what it is, with a tick, or an invitation to link it.
Row {
    id: root

    property bool linked: false
    property alias text: caption.text

    spacing: 6

    ScaledText {
        id: caption

        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, 150)
        alignment: Text.AlignRight
        size: 11
        color: root.linked ? AppColors.linked : Qt.alpha(AppColors.paleGold, 0.85)
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        radius: 9
        visible: root.linked
        color: Qt.alpha(AppColors.linked, 0.18)
        border.color: Qt.alpha(AppColors.linked, 0.8)

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 12
            color: AppColors.linked
        }
    }

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.linked
        name: "link"
        size: 16
        color: Qt.alpha(AppColors.paleGold, 0.85)
    }
}
