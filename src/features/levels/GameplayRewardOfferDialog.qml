import QtQuick
import QtQuick.Layouts
import Hokm.Levels
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property GameplayRewardOfferViewModel vm
    readonly property levelLook level: vm.level

    maxWidth: 302
    sideMargin: 36

    Item {
        implicitHeight: frame.implicitHeight

        LevelBevelPanel {
            id: frame

            anchors.fill: parent
            accent: root.level.accent
            lightColor: root.level.lightColor
            bevel: 20
            gem: true
            fill: Paint.vertical([
                Paint.over(Qt.alpha(accent, 0.18), AppColors.offerGroundTop), AppColors.offerGroundMiddle,
                Paint.over(Qt.alpha(root.level.panelColor, 0.92), AppColors.offerGroundFoot)])
            innerStroke: AppDecorations.bevelGold
            innerInset: 5
            sidePadding: 16
            topPadding: 28
            bottomPadding: 16

            Picture {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 176
                Layout.preferredHeight: 176
                asset: root.vm.offersCoins ? "assets/images/ui/reward_offer_double_cup_with_coins.png"
                    : "assets/images/ui/reward_offer_double_cup.png"
            }

            RewardCopyBlock {
                Layout.fillWidth: true
                Layout.topMargin: 6
                offersCoins: root.vm.offersCoins
            }

            ButtonRow {
                Layout.topMargin: 14

                WatchVideoButton {
                    objectName: "watchVideo"
                    onTapped: root.vm.watchVideo()
                }

                RewardOfferButton {
                    objectName: "startGame"
                    label: CommonTexts.startGame
                    icon: "style"
                    iconColor: Qt.alpha(AppColors.honey, 0.85)
                    ink: AppColors.white(0.88)
                    onTapped: root.vm.startGame()

                    Surface {
                        anchors.fill: parent
                        radius: 8
                        fill: Paint.vertical([AppColors.offerWellTop, AppColors.offerWellFoot])
                        stroke: Qt.alpha(AppColors.honey, 0.45)
                    }
                }
            }
        }

        PressableWidget {
            objectName: "close"
            anchors { top: parent.top; right: parent.right; margins: 11 }
            width: 28
            height: 28
            label: CommonTexts.close
            pressedScale: 0.9
            onTapped: root.vm.close()

            Rectangle {
                anchors.fill: parent
                radius: 14
                color: AppColors.shadowSoft(0.35)
                border.color: Qt.alpha(root.level.accent, 0.45)
            }

            Icon {
                anchors.centerIn: parent
                name: "close"
                size: 16
                color: AppColors.white(0.88)
            }
        }
    }
}
