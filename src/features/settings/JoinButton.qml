import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A light-gold button whose glow swells and fades for as long as it is shown.
PressableWidget {
    id: root

    // The button shows one of the two.
    property string icon
    property string asset

    Layout.fillWidth: true
    implicitHeight: 42
    pressedScale: 0.97

    Surface {
        id: glow

        anchors.fill: parent
        radius: 12
        fill: AppColors.vipGold
        shadows: [Paint.shadow(Qt.alpha(AppColors.vipGold, 0.75), 16, 0, 0, 1)]

        Breathing on opacity { running: glow.visible; from: 0.35; to: 1; halfPeriod: 1100 }
    }

    Surface {
        anchors.fill: parent
        radius: 12
        fill: Paint.vertical([AppColors.vipLight, AppColors.vipGold, AppColors.vipDeep])
        stroke: Qt.alpha(AppColors.cream, 0.8)
        strokeWidth: 1
    }

    Row {
        anchors.centerIn: parent
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== ""
            name: root.icon
            color: AppColors.inkOnJoinGold
        }

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.asset !== ""
            width: 20
            height: 20
            radius: 5
            asset: root.asset
        }

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            size: 13
            color: AppColors.inkOnJoinGold
        }
    }
}
