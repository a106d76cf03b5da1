import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A SettingsRow that leads somewhere.
PressableWidget {
    id: root

    default property alias trailing: row.trailing
    property alias icon: row.icon
    property alias asset: row.asset
    property alias subtitle: row.subtitle

    Layout.fillWidth: true
    implicitHeight: Math.max(row.Layout.minimumHeight, row.implicitHeight + 8)
    pressedScale: 0.99

    SettingsRow {
        id: row

        anchors.fill: parent
        title: root.label
    }
}
