import QtQuick
import Hokm.Widgets
import Hokm.Table

// A whole page of table: the room, the board, the chrome, and all that a match puts over them. Its children lie above
// the chrome and below the connection banner, as a result panel does.
Item {
    id: root

    required property HokmTableViewModel vm
    required property string leaveLabel
    default property alias panels: panels.data
    // Takes the place of the trick in a lobby, and lies above the middle of the table during a match.
    property alias centerOverlay: centre.sourceComponent

    readonly property size pageSize: Qt.size(width, height)
    readonly property rect boardArea: vm.board.geometry.boardInWindow

    // From the top bar, and from the result panel.
    signal leaveRequested
    signal exitRequested

    objectName: "tableLayer"
    // The other players' hands reach beyond the page, which must not show while it slides in.
    clip: true
    onPageSizeChanged: vm.board.layOut(pageSize)
    Component.onCompleted: vm.board.layOut(pageSize)

    ScreenBackground {
        asset: root.vm.roomAsset
    }

    HokmShakeWrapper {
        anchors.fill: parent
        trigger: root.vm.board.drama.shakesScreen
        onDone: root.vm.endScreenShake()

        Item {
            x: root.boardArea.x
            y: root.boardArea.y
            width: root.boardArea.width
            height: root.boardArea.height
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            HokmShakeWrapper {
                anchors.fill: parent
                tick: root.vm.board.drama.tableShakeTick
                duration: HokmTrumpSlamEffect.duration(root.vm.board.drama.stack)
                intensity: HokmTrumpSlamEffect.tableIntensity(root.vm.board.drama.stack)
                onDone: root.vm.endTableShake()

                HokmTableBoard {
                    id: board

                    anchors.fill: parent
                    vm: root.vm.board
                    onGiftRequested: seat => root.vm.gifts.open(seat)

                    Loader {
                        id: centre

                        x: Math.round(board.center.x - width / 2)
                        y: Math.round(board.center.y - (root.vm.isLobby ? height / 2 : 88))
                        LayoutMirroring.enabled: Lang.rtl
                        LayoutMirroring.childrenInherit: true
                    }

                    HokmSeatChatOnFelt {
                        anchors.fill: parent
                        vm: root.vm.chat
                        geometry: root.vm.board.geometry
                    }
                }
            }

            HokmGiftFlightListener {
                flow: root.vm.gifts
                board: board
            }

            HokmHakemCrownFlightListener {
                x: board.center.x
                y: board.center.y
                vm: root.vm.crown
                board: board
            }

            HokmGameInfoChip {
                anchors { right: parent.right; rightMargin: 12 }
                y: Math.round(0.1 * parent.height)
                targetHands: root.vm.targetHands
                isThreePlayer: root.vm.isThreePlayer
                onTapped: root.vm.showRules()
            }

            HokmPlayTopBar {
                id: topBar

                width: parent.width
                leaveLabel: root.leaveLabel
                showChat: root.vm.canChat
                onLeaveRequested: root.leaveRequested()
                onQuickMessagesRequested: root.vm.chat.openQuickMessages()
                onEmojiRequested: root.vm.chat.openEmojis()
            }
        }

        TrumpSlamFlash {
            stack: root.vm.board.drama.flashStack
        }

        Loader {
            anchors.fill: parent
            active: root.vm.result !== null

            sourceComponent: HokmGameEndOverlay {
                vm: root.vm.result
                onExitRequested: root.exitRequested()
            }
        }

        Item {
            id: panels

            anchors.fill: parent
        }

        // It stops short of the way out, which must stay within reach while the link is down. The way out is on the
        // right in every language, so the banner is placed by x, which mirroring leaves alone; its contents mirror.
        HokmMatchConnectionBanner {
            x: 16
            y: 12
            width: root.boardArea.x + root.boardArea.width - topBar.leaveRoom - 8 - x
            reconnecting: root.vm.reconnecting
            disconnected: root.vm.disconnected
            onRetryRequested: root.vm.retryConnection()
        }

        HokmTrumpPickerOverlay {
            vm: root.vm.trumpPicker
        }
    }
}
