import QtQuick
import Hokm.Widgets

// Two equal toggles, such as the player counts or the tabs of the hub; one of them is chosen.
ButtonRow {
    id: root

    required property var labels
    required property int selected
    // The name of each toggle is this followed by its index.
    property string prefix
    property bool compact: false

    signal chosen(int index)

    spacing: compact ? 6 : 10

    component Choice: AppToggleButton {
        required property int index

        objectName: root.prefix + index
        implicitHeight: root.compact ? 32 : 38
        label: root.labels[index] ?? ""
        fontSize: root.compact ? 12 : 13
        selected: index === root.selected
        onTapped: root.chosen(index)
    }

    Choice { index: 0 }
    Choice { index: 1 }
}
