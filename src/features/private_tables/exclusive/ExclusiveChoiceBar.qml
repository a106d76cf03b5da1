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

    Repeater {
        model: root.labels

        AppToggleButton {
            required property int index
            required property string modelData

            objectName: root.prefix + index
            implicitHeight: root.compact ? 32 : 38
            label: modelData
            fontSize: root.compact ? 12 : 13
            selected: index === root.selected
            onTapped: root.chosen(index)
        }
    }
}
