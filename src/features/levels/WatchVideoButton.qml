import QtQuick
import Hokm.Levels
import Hokm.Widgets

// The gold button that breathes between a dim and a bright face.
RewardOfferButton {
    id: root

    property real breath

    label: CommonTexts.watchVideo
    icon: "play_arrow"
    ink: AppColors.inkOnGold
    scale: 0.985 + 0.04 * breath

    Breathing on breath {
        running: root.visible
        halfPeriod: 780
    }

    Surface {
        anchors.fill: parent
        radius: 8
        fill: Paint.vertical([AppColors.goldFaceTop, AppColors.amber])
        stroke: Qt.alpha(AppColors.cream, 0.58)
        strokeWidth: 1.2
        shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.24), 5)]
    }

    Surface {
        anchors.fill: parent
        opacity: root.breath
        radius: 8
        fill: Paint.vertical([AppColors.cream, AppColors.goldGlowFoot])
        stroke: Qt.alpha(AppColors.cream, 0.8)
        strokeWidth: 1.2
        shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.3), 9, 0, 0, 0.35)]
    }
}
