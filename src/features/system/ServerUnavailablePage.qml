import QtQuick
import Hokm.System
import Hokm.Widgets

// The first page while the server has never been reached.
Item {
    required property ScreenViewModel vm

    ServerMaintenanceScreen {
        anchors.fill: parent
    }
}
