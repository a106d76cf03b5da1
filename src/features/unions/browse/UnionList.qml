import QtQuick
import QtQuick.Layouts
import Hokm.Unions
import Hokm.Widgets

// A list that gives way to a spinner while it is loading.
Item {
    id: root

    property var model
    property Component delegate
    property bool loading: false

    Layout.fillWidth: true
    Layout.fillHeight: true

    // Built anew over the frames after each load arrives, so that its rows hold none of them up, and so it starts at
    // its beginning.
    Loader {
        id: list

        anchors.fill: parent
        active: !root.loading
        asynchronous: true
        sourceComponent: AppListView {
            model: root.model
            delegate: root.delegate
        }
    }
    UnionPlaceholder {
        anchors.fill: parent
        visible: list.status !== Loader.Ready
    }
}
