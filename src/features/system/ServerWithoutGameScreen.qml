import QtQuick
import Hokm.System
import Hokm.Widgets

GateScreen {
    readonly property ServerWithoutGameViewModel vm: ServerWithoutGameViewModel {}

    objectName: "serverWithoutGame"
    icon: "dns"
    title: vm.title
    message: vm.message
    detail: vm.address
    actionLabel: CommonTexts.tryAgain
    busy: vm.busy
    onActionClicked: vm.retry()
}
