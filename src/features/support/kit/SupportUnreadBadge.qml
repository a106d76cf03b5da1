import QtQuick
import Hokm.Widgets

CreamSurface {
    id: root

    required property int count

    objectName: "unreadBadge"
    implicitWidth: Math.max(20, figure.implicitWidth + 12)
    implicitHeight: 18
    visible: count > 0
    banner: true
    radius: 10

    ScaledText {
        id: figure

        anchors.centerIn: parent
        text: root.count
        size: 10
        color: AppColors.umber
    }
}
