import QtQuick
import Hokm.System
import Hokm.Widgets

GateScreen {
    readonly property ServerMaintenanceViewModel vm: ServerMaintenanceViewModel {}

    objectName: "maintenance"
    icon: "cloud_off"
    title: vm.title
    message: vm.message
    actionLabel: CommonTexts.tryAgain
    busy: vm.busy
    onActionClicked: vm.retry()
}
