import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// It glows until it is pressed.
PressableWidget {
    id: root

    property bool busy: false

    readonly property color ink: AppColors.inkOnGold

    objectName: "claimReward"
    Layout.fillWidth: true
    implicitHeight: 48
    pressedScale: 0.98

    Surface {
        anchors.fill: parent
        radius: 12
        fill: Paint.vertical([AppColors.claimFaceTop, AppColors.claimFaceFoot])
        stroke: Qt.alpha(AppColors.cream, 0.7)
        strokeWidth: 1.4
        shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.47), 13, 0, 0, 0.5)]
    }

    Surface {
        anchors.fill: parent
        radius: 12
        fill: Paint.vertical([AppColors.cream, AppColors.goldGlowFoot])
        stroke: Qt.alpha(AppColors.cream, 0.9)
        strokeWidth: 1.4
        shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.45), 20, 0, 0, 1.1)]

        SequentialAnimation on opacity {
            running: root.visible && !root.busy
            loops: Animation.Infinite

            NumberAnimation { to: 0; duration: 1100; easing: Curves.easeInOut }
            NumberAnimation { to: 1; duration: 1100; easing: Curves.easeInOut }
        }
    }

    RowLayout {
        anchors.centerIn: parent
        spacing: 8

        Spinner { visible: root.busy; implicitWidth: 16; implicitHeight: 16; color: root.ink }
        Icon { visible: !root.busy; name: "redeem"; color: root.ink }
        ScaledText { text: root.label; size: 13; color: root.ink }
    }
}
