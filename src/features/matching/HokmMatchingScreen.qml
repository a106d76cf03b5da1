import QtQuick
import Hokm.Matching
import Hokm.Widgets

Item {
    id: root

    required property HokmMatchingViewModel vm
    readonly property levelLook level: vm.level

    readonly property real maxCardWidth: {
        const byHeight = (Math.max(height - 280, 340) - 56) / 2 * 148 / 211;
        const byWidth = (Math.min(0.72 * width, 1080) - 56) / 2.2;
        return Math.max(176, Math.min(260, byHeight, byWidth));
    }

    objectName: "matching"

    ScreenBackground { asset: root.vm.backgroundAsset(root.width) }

    Picture {
        id: ornament

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        visible: Math.min(root.width, root.height) < 600
        width: 0.62 * Math.min(root.width, 320)
        height: width / aspectRatio
        asset: visible ? root.vm.breathingItemAsset : ""

        Breathing on scale {
            running: ornament.visible
            from: 0.94
            to: 1.06
        }
    }

    ScrollArea {
        anchors.fill: parent
        contentHeight: Math.max(root.height, content.height + 16)

        Column {
            id: content

            anchors.centerIn: parent
            width: Math.min(root.width - 64, 2.35 * root.maxCardWidth + 56)

            MatchingGlossyPanel {
                width: parent.width
                height: 48
                glowColor: root.level.accent
                secondColor: root.level.lightColor

                ScaledText {
                    anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                    text: root.vm.status
                    size: 16
                    color: AppColors.paleGold
                }
            }

            Item { width: 1; height: 20 }

            MatchingPlayersBoard {
                width: parent.width
                level: root.level
                seats: root.vm.seats
                vsAsset: root.vm.vsAsset
                maxCardWidth: root.maxCardWidth
                searchPaused: root.vm.reconnecting
            }

            Item { width: 1; height: 5 }

            MatchingGlossyPanel {
                width: parent.width
                height: 40
                glowColor: root.level.accent
                secondColor: root.level.lightColor

                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "wifi"
                        size: 18
                        color: root.level.accent
                    }

                    ScaledText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, content.width - 50)
                        text: Lang.pick({
                            fa: "با اینترنت پایدار بازی کنید تا تجربه بهتری داشته باشید.",
                            en: "Play with stable internet for a better experience.",
                            ar: "العب باتصال مستقر لتجربة أفضل.",
                            tr: "Daha iyi deneyim için kararlı internetle oyna."
                        })
                        weight: Font.Bold
                        color: AppColors.white(0.88)
                    }
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.vm.countingDown
        sourceComponent: HokmStartCountdownOverlay {
            firstColor: root.level.firstColor
            panelColor: root.level.panelColor
            accent: root.level.accent
            onDone: root.vm.completeCountdown()
        }
    }
}
