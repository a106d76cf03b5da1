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
            Lang.pick({ fa: "پیوستن", en: "Join", ar: "انضمام", tr: "Katıl" }),
            Lang.pick({ fa: "ساخت میز", en: "Create", ar: "إنشاء", tr: "Masa kur" })
        ]
        selected: root.vm.tab
        compact: root.landscape
        onChosen: index => root.vm.selectTab(index)
    }
    // Keeps the count that its panel was made for, while the panel fades out.
    component PanelLoader: Loader {
        property int playerCount

        anchors.fill: parent
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 220 }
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
            Item {
                id: content

                property bool showsSecond: false

                function place(loader: PanelLoader) {
                    loader.sourceComponent = null;
                    loader.playerCount = root.vm.playerCount;
                    const joins = root.vm.tab === ExclusiveGameViewModel.Join;
                    if (loader === first)
                        loader.sourceComponent = joins ? firstJoin : firstCreate;
                    else
                        loader.sourceComponent = joins ? secondJoin : secondCreate;
                }

                Layout.fillWidth: true
                Layout.fillHeight: true
                Component.onCompleted: place(first)

                Connections {
                    target: root

                    function onPanelKeyChanged() {
                        content.showsSecond = !content.showsSecond;
                        content.place(content.showsSecond ? second : first);
                        retire.restart();
                    }
                }
                Timer {
                    id: retire

                    interval: 220
                    onTriggered: (content.showsSecond ? first : second).sourceComponent = null
                }
                Component {
                    id: firstJoin

                    ExclusiveJoinPanel { hub: root.vm; playerCount: first.playerCount }
                }
                Component {
                    id: firstCreate

                    ExclusiveCreatePanel { host: root.vm; playerCount: first.playerCount }
                }
                Component {
                    id: secondJoin

                    ExclusiveJoinPanel { hub: root.vm; playerCount: second.playerCount }
                }
                Component {
                    id: secondCreate

                    ExclusiveCreatePanel { host: root.vm; playerCount: second.playerCount }
                }
                PanelLoader {
                    id: first

                    opacity: content.showsSecond ? 0 : 1
                    enabled: !content.showsSecond
                }
                PanelLoader {
                    id: second

                    opacity: content.showsSecond ? 1 : 0
                    enabled: content.showsSecond
                }
            }
        }
    }
}
