import QtQuick
import Hokm.System

// Wraps the pages and dialogs, which are its children, in the layers that can lie over them all.
Item {
    id: root

    default property alias content: pages.data
    readonly property AppShellViewModel vm: AppShellViewModel {}

    Item {
        id: pages

        anchors.fill: parent
        enabled: !root.vm.updateRequired && !root.vm.maintenance && !root.vm.serverWithoutGame
        visible: enabled
    }

    Loader {
        anchors.fill: parent
        active: root.vm.maintenance
        sourceComponent: ServerMaintenanceScreen {}
    }

    Loader {
        anchors.fill: parent
        active: root.vm.serverWithoutGame
        sourceComponent: ServerWithoutGameScreen {}
    }

    Loader {
        anchors.fill: parent
        active: root.vm.updateRequired
        sourceComponent: AppUpdateRequiredScreen {}
    }

    UnstableLinkBanner {
        objectName: "weakLink"
        shown: root.vm.linkUnstable
        message: root.vm.linkMessage
    }
}
