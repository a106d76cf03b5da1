import QtQuick
import QtQuick.Layouts
import Hokm.PrivateTables
import Hokm.Widgets

GamePageScaffold {
    id: root

    required property PeriodGameViewModel vm
    readonly property bool landscape: Metrics.breakpoints.isLandscape

    component CtaPanel: PeriodCreateCtaPanel {
        required property int index

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        maxPlayers: index + 3
        title: root.vm.createTitles[index]
        onCreate: root.vm.openCreateTable(maxPlayers)
    }

    objectName: "periodGame"
    lobbyPage: true

    GameLobbyContentFrame {
        GameplayLevelHeadline {
            id: headline

            y: Metrics.breakpoints.gameplayHeadlineTopSpacing
            width: parent.width
            title: CommonTexts.friendlyGame
        }
        Item {
            anchors {
                top: headline.bottom
                topMargin: Metrics.breakpoints.gameplayHeadlineBottomSpacing
                left: parent.left
                right: parent.right
                bottom: parent.bottom
                bottomMargin: root.showMenu && !Metrics.breakpoints.isLandscape ? 36 : 8
            }

            ScrollArea {
                id: scroll

                anchors.fill: parent
                contentHeight: column.implicitHeight
                enabled: root.vm.vipActive

                ColumnLayout {
                    id: column

                    width: scroll.width
                    spacing: 0

                    PeriodJoinPanel {
                        Layout.fillWidth: true
                        vm: root.vm
                    }
                    // A thin line that fades in from both ends towards a gold dot.
                    Row {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: root.landscape ? 16 : 12
                        Layout.bottomMargin: root.landscape ? 16 : 12
                        spacing: 12

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: (column.width - 30) / 2
                            height: 1
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: "transparent" }
                                GradientStop { position: 1; color: Qt.alpha(AppColors.honey, 0.7) }
                            }
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: 3
                            color: AppColors.vipGold
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: (column.width - 30) / 2
                            height: 1
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: Qt.alpha(AppColors.honey, 0.7) }
                                GradientStop { position: 1; color: "transparent" }
                            }
                        }
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: root.landscape ? 2 : 1
                        columnSpacing: 10
                        rowSpacing: 12

                        Repeater {
                            model: 2

                            CtaPanel {}
                        }
                    }
                }
            }
            ExclusiveVipCreateOverlay {
                anchors.fill: parent
                visible: !root.vm.vipActive
                title: CommonTexts.friendlyVipRequired
                message: CommonTexts.friendlyVipInvitation
            }
        }
    }
}
