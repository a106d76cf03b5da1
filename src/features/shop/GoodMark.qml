import QtQuick
import Hokm.Widgets

// How long the player still has a good, or its offer lasts.
Rectangle {
    property alias text: caption.text

    // A long time left takes a second line rather than letters too small to read on a narrow tile.
    implicitHeight: Math.max(20, caption.contentHeight + 6)
    visible: text !== ""
    radius: 10
    color: AppColors.goodMarkGround
    border.color: Qt.alpha(AppColors.success, 0.7)

    AppText {
        id: caption

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 8; rightMargin: 8 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        size: 10
        leading: 1.2
        weight: Font.Bold
        color: AppColors.brightInk
    }
}
