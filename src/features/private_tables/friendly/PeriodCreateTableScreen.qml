import QtQuick
import QtQuick.Layouts
import Hokm.PrivateTables
import Hokm.Widgets

GamePageScaffold {
    id: root

    required property PeriodCreateTableViewModel vm

    objectName: "periodCreateTable"
    lobbyPage: true

    GameLobbyContentFrame {
        GameplayLevelHeadline {
            id: headline

            y: Metrics.breakpoints.gameplayHeadlineTopSpacing
            width: parent.width
            title: root.vm.title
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

            ColumnLayout {
                anchors.fill: parent
                spacing: 12
                enabled: root.vm.vipActive

                PeriodTableSelectorButton {
                    objectName: "tableStyle"
                    Layout.fillWidth: true
                    tableAsset: root.vm.tableAsset
                    onTapped: root.vm.pickTable()
                }
                // As tall as its choices and the button, and no taller, so that a large window does not show an empty
                // panel; a small one scrolls the choices.
                AppGlossyContainer {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.maximumHeight: choices.implicitHeight + create.height + 3 * 14
                    strong: false

                    ScrollArea {
                        id: scroll

                        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: create.top; margins: 14 }
                        contentHeight: choices.implicitHeight

                        ColumnLayout {
                            id: choices

                            width: scroll.width
                            spacing: 14

                            Paragraph {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                text: CommonTexts.createTableInvitation
                                size: 13
                                color: AppColors.sand
                            }
                            PeriodHandCountSelector {
                                Layout.fillWidth: true
                                handCount: root.vm.handCount
                                maxPlayers: root.vm.maxPlayers
                                onChosen: count => root.vm.setHandCount(count)
                            }
                        }
                    }
                    AppButton {
                        id: create

                        objectName: "createTable"
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
                        busy: root.vm.creating
                        label: CommonTexts.createTable
                        onClicked: root.vm.createTable()
                    }
                }
                Item {
                    Layout.fillHeight: true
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
