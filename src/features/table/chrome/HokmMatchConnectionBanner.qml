import QtQuick
import Hokm.Widgets

// Says that the link to the match is being restored, or is down.
Rectangle {
    id: root

    property bool reconnecting
    property bool disconnected

    signal retryRequested

    objectName: "connectionBanner"
    height: 44
    visible: reconnecting || disconnected
    radius: 14
    color: AppColors.shadowSoft(0.72)

    Item {
        id: sign

        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
        width: 20
        height: 20

        Spinner {
            anchors { fill: parent; margins: 1 }
            visible: root.reconnecting
            strokeWidth: 2
        }

        Icon {
            visible: root.disconnected
            name: "wifi_off"
            color: AppColors.brightInk
        }
    }

    ScaledText {
        anchors { left: sign.right; right: retry.left; margins: 10; verticalCenter: parent.verticalCenter }
        alignment: Text.AlignLeft
        size: 14
        weight: Font.Bold
        color: AppColors.brightInk
        text: root.reconnecting ? CommonTexts.reconnecting : CommonTexts.weakLink
    }

    PressableWidget {
        id: retry

        objectName: "retryConnection"
        anchors.right: parent.right
        width: caption.width + 28
        height: parent.height
        visible: root.disconnected
        label: CommonTexts.tryAgain
        onTapped: root.retryRequested()

        ScaledText {
            id: caption

            anchors.centerIn: parent
            text: retry.label
            size: 14
            color: AppColors.vipGold
        }
    }
}
