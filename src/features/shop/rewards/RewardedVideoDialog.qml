import QtQuick
import Hokm.Shop
import Hokm.Widgets

Item {
    id: root

    required property RewardedVideoViewModel vm

    readonly property bool loading: player.duration === 0

    objectName: "rewardedVideo"

    VideoPlayer {
        id: player

        anchors { fill: parent; topMargin: 64; bottomMargin: 64 }
        source: root.vm.source
        muted: root.vm.muted
        onFinished: root.vm.videoFinished()
        onFailed: root.vm.videoFailed()
    }

    Spinner {
        anchors.centerIn: parent
        width: 44
        height: 44
        visible: root.loading
    }

    AppText {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: leave.verticalCenter }
        size: 14
        color: AppColors.paleGold
        text: Lang.pick({
            fa: "برای دریافت جایزه ویدیو را تا پایان ببینید",
            en: "Watch to the end to get your reward",
            ar: "شاهد حتى النهاية لتحصل على مكافأتك",
            tr: "Ödülünü almak için sonuna kadar izle"
        })
    }

    AppCircularBackButton {
        id: leave

        objectName: "leaveVideo"
        anchors { top: parent.top; right: parent.right; margins: 14 }
        onTapped: root.vm.close()
    }

    GoldProgressBar {
        anchors { bottom: parent.bottom; bottomMargin: 28; horizontalCenter: parent.horizontalCenter }
        width: Math.min(480, root.width - 64)
        visible: !root.loading
        value: player.position / Math.max(1, player.duration)
    }
}
