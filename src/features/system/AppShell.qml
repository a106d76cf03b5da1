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

    // By file, so that a screen's type is read only when it is needed, not before the first frame.
    Loader {
        anchors.fill: parent
        active: root.vm.maintenance
        source: "ServerMaintenanceScreen.qml"
    }

    Loader {
        anchors.fill: parent
        active: root.vm.serverWithoutGame
        source: "ServerWithoutGameScreen.qml"
    }

    Loader {
        anchors.fill: parent
        active: root.vm.updateRequired
        source: "AppUpdateRequiredScreen.qml"
    }

    // Built after the first frame, which it is never part of.
    Loader {
        anchors.fill: parent
        asynchronous: true
        sourceComponent: UnstableLinkBanner {
            objectName: "weakLink"
            shown: root.vm.linkUnstable
            message: root.vm.linkMessage
        }
    }
}
