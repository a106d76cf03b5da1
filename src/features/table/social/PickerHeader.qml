import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// The title and the close button of a picker.
Item {
    id: root

    property alias title: heading.text
    property alias size: heading.size
    property bool centred: true

    signal closed

    Layout.fillWidth: true
    implicitHeight: 32

    GoldGradientText {
        id: heading

        anchors { fill: parent; leftMargin: root.centred ? 36 : 0; rightMargin: 36 }
        size: 16
    }

    PressableWidget {
        objectName: "closePicker"
        anchors.right: parent.right
        width: 32
        height: 32
        label: CommonTexts.close
        pressedScale: 0.86
        clickSound: false
        onTapped: root.closed()

        Icon {
            anchors.centerIn: parent
            name: "close"
            color: AppColors.paleGold
        }
    }
}
