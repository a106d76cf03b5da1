import QtQuick
import QtQuick.Layouts
import Hokm.Unions
import Hokm.Widgets

// A list that gives way to a spinner while it is loading.
Item {
    id: root

    property alias model: list.model
    property alias delegate: list.delegate
    property bool loading: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    onLoadingChanged: if (!loading) list.positionViewAtBeginning()

    AppListView {
        id: list

        anchors.fill: parent
        visible: !root.loading
    }
    UnionPlaceholder {
        anchors.fill: parent
        visible: root.loading
    }
}
