import QtQuick
import Hokm.Widgets
import Hokm.Table

Item {
    id: root

    required property HokmPlayViewModel vm

    objectName: "hokmPlayScreen"

    HokmTableLayer {
        anchors.fill: parent
        visible: root.vm.hasMatch
        vm: root.vm.table
        leaveLabel: CommonTexts.leaveGame
        onLeaveRequested: root.vm.leave()
        onExitRequested: root.vm.exit()
    }
}
