import QtQuick
import QtQuick.Layouts
import Hokm.PrivateTables
import Hokm.Widgets

GamePageScaffold {
    id: root

    required property ExclusiveGameViewModel vm
    readonly property bool landscape: Metrics.breakpoints.isLandscape
    readonly property string panelKey: `${vm.tab}-${vm.playerCount}`

    objectName: "exclusiveGame"
    lobbyPage: true

    component CountBar: ExclusiveChoiceBar {
        Layout.fillWidth: true
        prefix: "players-"
        labels: root.vm.playerCountLabels
        selected: root.vm.playerCount === 3 ? 0 : 1
        compact: root.landscape
        onChosen: index => root.vm.selectPlayerCount(index)
    }
    component TabBar: ExclusiveChoiceBar {
        Layout.fillWidth: true
        prefix: "tab-"
        labels: [
            // The tab has a word of its own, not CommonTexts.joinTable.
            Lang.pick({ fa: "پیوستن", en: "Join", ar: "انضمام", tr: "Katıl" }),
            Lang.pick({ fa: "ساخت میز", en: "Create", ar: "إنشاء", tr: "Masa kur" })
        ]
        selected: root.vm.tab
        compact: root.landscape
        onChosen: index => root.vm.selectTab(index)
    }
    // A panel for the tab and count that its face of the cross-fade was made for, kept while it fades out.
    component PanelLoader: Loader {
        readonly property CrossFadeSlot slot: parent as CrossFadeSlot

        Component.onCompleted: {
            const [tab, count] = slot.value.split("-").map(Number);
            if (tab === ExclusiveGameViewModel.Join)
                setSource("ExclusiveJoinPanel.qml", { hub: root.vm, playerCount: count });
            else
                setSource("ExclusiveCreatePanel.qml", { host: root.vm, playerCount: count });
        }
    }

    GameLobbyContentFrame {
        ColumnLayout {
            anchors { fill: parent; topMargin: Metrics.breakpoints.gameplayHeadlineTopSpacing; bottomMargin: root.showMenu && !Metrics.breakpoints.isLandscape ? 36 : 8 }
            spacing: root.landscape ? 6 : 10

            ExclusiveGameHeadline {
                Layout.fillWidth: true
                Layout.bottomMargin: Metrics.breakpoints.gameplayHeadlineBottomSpacing - 6
            }
            CountBar { visible: !root.landscape }
            TabBar {}
            CountBar { visible: root.landscape }

            // Each tab and count has a panel of its own, made afresh and faded in over the one before it.
            CrossFade {
                Layout.fillWidth: true
                Layout.fillHeight: true
                value: root.panelKey
                duration: 220
                afresh: true

                delegate: PanelLoader {}
            }
        }
    }
}
