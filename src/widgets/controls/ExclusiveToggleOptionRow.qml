import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A label over two choices, one for true and one for false. A tap reports its choice, the chosen one's too. The
// labels are not called on and off, because QML takes a property named on... for a signal handler.
ColumnLayout {
    id: root

    property string label
    property bool value
    property string trueLabel
    property string falseLabel

    signal chosen(bool value)

    spacing: 6

    AppText {
        Layout.fillWidth: true
        text: root.label
        weight: Font.Bold
        color: AppColors.paleGold
        elide: Text.ElideRight
    }
    ButtonRow {
        AppToggleButton {
            objectName: "choiceOn"
            label: root.trueLabel
            selected: root.value
            onTapped: root.chosen(true)
        }
        AppToggleButton {
            objectName: "choiceOff"
            label: root.falseLabel
            selected: !root.value
            onTapped: root.chosen(false)
        }
    }
}
