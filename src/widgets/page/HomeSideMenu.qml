import QtQuick
import Hokm.Widgets

// The home menu as the left rail of a landscape window.
FirstPlayGuideDim {
    id: root

    readonly property bool tall: Metrics.windowSize.height >= 420
    readonly property real exitScale: tall ? 0.82 : 0.738
    readonly property real iconSize: Metrics.responsive.bottomMenuIconSize * exitScale / 0.82
    readonly property real unit: iconSize / 33

    implicitWidth: Metrics.breakpoints.homeSideRailWidth

    NotchedPanel {
        anchors.fill: parent
        shape: Outline.LeftRail
    }

    HomeShopButton {
        id: shop

        anchors { top: parent.top; topMargin: root.tall ? 18 : 10; horizontalCenter: parent.horizontalCenter }
        iconSize: root.iconSize
        gap: 6 * root.unit
        pillSize: Qt.size(64 * root.unit, 24 * root.unit)
        fontSize: 11 * root.unit
    }

    Item {
        anchors { top: shop.bottom; topMargin: 10; bottom: exit.top; bottomMargin: 16 }
        width: root.width

        Column {
            anchors.centerIn: parent
            scale: Math.min(1, parent.height / height)
            spacing: 16

            Repeater {
                model: [HomeMenuButton.Profile, HomeMenuButton.Ranking, HomeMenuButton.Union, HomeMenuButton.Settings]

                HomeMenuButton {
                    required property int modelData

                    width: root.width - 16
                    section: modelData
                    size: root.iconSize
                }
            }
        }
    }

    PressableWidget {
        id: exit

        objectName: "menu-exit"
        anchors { bottom: parent.bottom; bottomMargin: root.tall ? 20 : 12; horizontalCenter: parent.horizontalCenter }
        width: root.width - 32
        height: 77 * root.exitScale
        label: CommonTexts.closeGame
        pressedScale: 0.9
        onTapped: HomeMenu.requestExit()

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 58 * root.exitScale
            height: width
            radius: width / 2
            color: AppColors.umber
            border { color: AppColors.amber; width: 1.5 }

            Icon {
                anchors.centerIn: parent
                name: "power_settings_new"
                size: 30 * root.exitScale
                color: AppColors.paleGold
            }
        }

        GoldGradientText {
            anchors.bottom: parent.bottom
            width: parent.width
            text: exit.label
            size: 12 * root.exitScale
        }
    }
}
