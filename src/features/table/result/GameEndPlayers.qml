import QtQuick
import QtQuick.Layouts
import Hokm.Table
import Hokm.Widgets

// Everyone who played: team against team, or one under the other.
ColumnLayout {
    id: root

    required property GameEndViewModel vm
    property var winnerAvatars: []

    function enlist(tile: PlayerResultTile) {
        if (tile.won)
            winnerAvatars = [...winnerAvatars, tile.avatar];
    }

    spacing: 8

    Repeater {
        model: root.vm.soloPlayers

        PlayerResultTile {
            id: soloTile

            required property var modelData

            Layout.fillWidth: true
            vm: root.vm
            player: modelData
            Component.onCompleted: root.enlist(soloTile)
        }
    }

    Repeater {
        model: root.vm.teams

        ColumnLayout {
            id: team

            required property int index
            required property var modelData

            spacing: 8

            GameEndVersusDivider {
                Layout.topMargin: 4
                visible: team.index > 0
            }

            RowLayout {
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
                spacing: 8

                Repeater {
                    model: team.modelData.players

                    PlayerResultTile {
                        id: teamTile

                        required property int index
                        required property var modelData

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        vm: root.vm
                        player: modelData
                        mirrored: index > 0
                        Component.onCompleted: root.enlist(teamTile)
                    }
                }
            }
        }
    }
}
