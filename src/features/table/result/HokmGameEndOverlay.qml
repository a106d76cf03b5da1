import QtQuick
import QtQuick.Layouts
import Hokm.Table
import Hokm.Widgets

// Covers its parent with the result of the match. Its show begins the moment it is made: put it in a Loader.
Rectangle {
    id: root

    required property GameEndViewModel vm

    readonly property color accent: vm.won ? vm.accent : AppColors.lossAccent
    property bool coinsLanded: false

    signal exitRequested

    objectName: "gameEnd"
    anchors.fill: parent
    color: AppColors.shadowSoft(0.78)
    LayoutMirroring.enabled: Lang.rtl
    LayoutMirroring.childrenInherit: true

    PointerBarrier {}

    ConstrainedDialogChild {
        maxWidth: 340
        sideMargin: 20

        Item {
            implicitHeight: panel.y + panel.height

            BevelPanel {
                id: panel

                y: art.overlap
                width: parent.width
                bevel: 20
                accent: root.accent
                sidePadding: 16
                topPadding: art.contentInset
                bottomPadding: 16
                innerInset: 5
                spacing: 16
                strokeWidth: 1.2
                stroke: Paint.diagonal([root.accent, root.vm.won ? root.vm.lightColor : AppColors.lossLight, root.accent])
                fill: [
                    Paint.vertical(root.vm.won
                        ? [Paint.mix(AppColors.wonGroundTop, root.accent, 0.16), AppColors.umber, Paint.mix(AppColors.wonGroundFoot, root.vm.panelColor, 0.88)]
                        : [AppColors.lossGroundTop, AppColors.lossGroundMiddle, AppColors.lossGroundFoot]),
                    Paint.radial(Qt.point(0.5, 0), 0.5, [Qt.alpha(root.accent, root.vm.won ? 0.24 : 0.1), Qt.alpha(root.accent, 0)])]

                GameEndResultMessage {
                    Layout.fillWidth: true
                    won: root.vm.won
                    accent: root.accent
                    lines: root.vm.message
                }

                GameEndPlayers {
                    id: players

                    vm: root.vm
                }

                AppButton {
                    objectName: "exitMatch"
                    Layout.fillWidth: true
                    Layout.topMargin: 2
                    enabled: !coins.active
                    opacity: enabled ? 1 : 0
                    label: CommonTexts.exit
                    fontSize: 14
                    onClicked: root.exitRequested()
                }
            }

            Loader {
                id: coins

                anchors.fill: panel
                active: root.vm.hasPrize && !root.coinsLanded

                sourceComponent: HokmPrizeCoinAnimation {
                    avatars: players.winnerAvatars
                    onDone: root.coinsLanded = true
                }
            }

            GameEndResultArt {
                id: art

                anchors.horizontalCenter: parent.horizontalCenter
                won: root.vm.won
                accent: root.accent
            }
        }
    }

    GameEndWinConfetti {
        anchors.fill: parent
        visible: root.vm.won
    }
}
