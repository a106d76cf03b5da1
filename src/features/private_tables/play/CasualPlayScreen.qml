import QtQuick
import QtQuick.Layouts
import Hokm.Widgets
import Hokm.Table
import Hokm.PrivateTables

// A private table from its lobby to its result, on the shared table layer.
Item {
    id: root

    required property CasualPlayViewModel vm

    objectName: "casualPlayScreen"

    HokmTableLayer {
        anchors.fill: parent
        visible: root.vm.showsTable
        vm: root.vm.table
        leaveLabel: root.vm.leaveLabel
        onLeaveRequested: root.vm.leave()
        onExitRequested: root.vm.exit()
        centerOverlay: root.vm.inLobby ? lobbyCentre : root.vm.isFriendly ? holdCentre : null

        Loader {
            anchors.fill: parent
            active: root.vm.exclusiveResult !== null

            sourceComponent: ExclusiveGameEndOverlay {
                vm: root.vm.exclusiveResult
                level: root.vm.level
                onExitRequested: root.vm.exit()
            }
        }

        Loader {
            anchors.fill: parent
            active: root.vm.starting

            sourceComponent: HokmStartCountdownOverlay {
                firstColor: root.vm.level.firstColor
                panelColor: root.vm.level.panelColor
                accent: root.vm.level.accent
                onDone: root.vm.countdownDone()
            }
        }
    }

    Component {
        id: holdCentre

        CasualTableHoldOverlay {
            vm: root.vm.notices
        }
    }

    Component {
        id: lobbyCentre

        ColumnLayout {
            spacing: 12

            PeriodTableCodeChip {
                Layout.alignment: Qt.AlignHCenter
                visible: root.vm.isHost
                code: root.vm.tableCode
                onCopyRequested: root.vm.copyCode()
            }

            ExclusiveTableLobbyCenter {
                Layout.alignment: Qt.AlignHCenter
                isHost: root.vm.isHost
                isFull: root.vm.isFull
                hostOffline: root.vm.notices.hostOffline
                onStartRequested: root.vm.startGame()
                onDeleteRequested: root.vm.deleteTable()
            }
        }
    }
}
