import QtQuick
import QtQuick.Layouts
import Hokm.Widgets
import Hokm.Table
import Hokm.PrivateTables

// The result of a match at an exclusive table: who won, each player's coins, and the prize flying to the winners before
// the way out shows. Its show begins the moment it is made: put it in a Loader.
Rectangle {
    id: root

    required property GameEndViewModel vm
    required property levelLook level
    property bool coinsLanded: false
    // The winners' avatars, in the order in which the coins fly to them: the own row first, each from its start.
    property var winnerAvatars: []

    function enlist(panel: ExclusivePlayerPanel) {
        if (panel.won)
            winnerAvatars = [...winnerAvatars, panel.avatar];
    }

    signal exitRequested

    objectName: "exclusiveGameEnd"
    anchors.fill: parent
    color: AppColors.shadowSoft(0.72)
    LayoutMirroring.enabled: Lang.rtl
    LayoutMirroring.childrenInherit: true

    PointerBarrier {}

    ScrollArea {
        id: scroll

        anchors { fill: parent; topMargin: 12; bottomMargin: 12 }
        contentHeight: Math.max(root.height - 24, stack.height)

        Item {
            id: stack

            x: Math.round((scroll.width - width) / 2)
            y: Math.max(0, Math.round((root.height - 24 - height) / 2))
            width: Math.min(Metrics.breakpoints.dialogMaxWidth(true), scroll.width - 40)
            height: panel.y + panel.height

            ExclusiveBevelPanel {
                id: panel

                y: art.overlap
                width: parent.width
                height: content.implicitHeight + topPadding + bottomPadding
                level: root.level
                bevel: 20
                borderInset: 5
                glowOpacity: 0.18
                leftPadding: 16
                rightPadding: 16
                topPadding: art.contentInset
                bottomPadding: 14

                ColumnLayout {
                    id: content

                    width: parent.width
                    spacing: 0

                    GameEndResultMessage {
                        Layout.fillWidth: true
                        won: root.vm.won
                        accent: root.level.accent
                        lines: root.vm.message
                    }

                    TeamRows {
                        Layout.fillWidth: true
                        Layout.topMargin: 16
                        visible: root.vm.teams.length > 0
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 16
                        visible: root.vm.soloPlayers.length > 0
                        spacing: 8

                        Repeater {
                            model: root.vm.soloPlayers

                            ExclusivePlayerPanel {
                                id: soloPanel

                                required property var modelData

                                Layout.fillWidth: true
                                level: root.level
                                player: modelData
                                Component.onCompleted: root.enlist(soloPanel)
                            }
                        }
                    }

                    AppButton {
                        objectName: "exitMatch"
                        Layout.fillWidth: true
                        Layout.topMargin: 18
                        Layout.preferredHeight: 44
                        enabled: !coins.active
                        opacity: enabled ? 1 : 0
                        label: CommonTexts.exit
                        fontSize: 14
                        onClicked: root.exitRequested()

                        Behavior on opacity { NumberAnimation { duration: 260 } }
                    }
                }
            }

            Loader {
                id: coins

                anchors.fill: panel
                active: root.vm.hasPrize && !root.coinsLanded && root.winnerAvatars.length > 0

                sourceComponent: HokmPrizeCoinAnimation {
                    avatars: root.winnerAvatars
                    onDone: root.coinsLanded = true
                }
            }

            GameEndResultArt {
                id: art

                anchors.horizontalCenter: parent.horizontalCenter
                won: root.vm.won
                accent: root.level.accent
            }
        }
    }

    GameEndWinConfetti {
        anchors.fill: parent
        visible: root.vm.won
    }

    // The own team over the other, with the divider between them.
    component TeamRows: ColumnLayout {
        spacing: 0

        Repeater {
            model: root.vm.teams

            ColumnLayout {
                id: team

                required property int index
                required property var modelData

                Layout.fillWidth: true
                spacing: 8

                GameEndVersusDivider {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    visible: team.index > 0
                }

                RowLayout {
                    Layout.fillWidth: true

                    ScaledText {
                        Layout.fillWidth: true
                        alignment: Text.AlignLeft
                        text: team.modelData.label
                        size: 11
                        weight: Font.ExtraBold
                        color: Qt.alpha(AppColors.sand, 0.82)
                    }

                    ScaledText {
                        text: team.modelData.hands
                        size: 10
                        weight: Font.Bold
                        color: Qt.alpha(AppColors.paleGold, 0.55)
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        id: panels

                        model: team.modelData.players

                        ExclusivePlayerPanel {
                            id: teamPanel

                            required property int index
                            required property var modelData

                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.fillHeight: true
                            level: root.level
                            player: modelData
                            mirrored: index > 0 && index === panels.count - 1
                            Component.onCompleted: root.enlist(teamPanel)
                        }
                    }
                }
            }
        }
    }
}
