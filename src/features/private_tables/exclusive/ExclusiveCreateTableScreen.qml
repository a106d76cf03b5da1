import QtQuick
import QtQuick.Layouts
import Hokm.PrivateTables
import Hokm.Widgets

GamePageScaffold {
    id: root

    required property ExclusiveCreateTableViewModel vm

    objectName: "exclusiveCreateTable"
    lobbyPage: true

    GameLobbyContentFrame {
        ColumnLayout {
            anchors { fill: parent; topMargin: Metrics.breakpoints.gameplayHeadlineTopSpacing; bottomMargin: root.showMenu && !Metrics.breakpoints.isLandscape ? 36 : 8 }
            spacing: Metrics.breakpoints.isLandscape ? 6 : 10

            GameplayLevelHeadline {
                Layout.fillWidth: true
                title: CommonTexts.createTable
            }
            ExclusiveChoiceBar {
                Layout.fillWidth: true
                prefix: "players-"
                labels: root.vm.playerCountLabels
                selected: root.vm.playerCount === 3 ? 0 : 1
                compact: Metrics.breakpoints.isLandscape
                onChosen: index => root.vm.selectPlayerCount(index)
            }
            Repeater {
                // One form for each count, so that another count starts afresh.
                model: [root.vm.playerCount]

                ExclusiveCreatePanel {
                    required property int modelData

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    host: root.vm
                    playerCount: modelData
                }
            }
        }
    }
}
