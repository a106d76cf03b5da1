import QtQuick
import Hokm.Widgets

// A tab or a choice. It only reports the tap; selecting is up to its owner.
PressableWidget {
    id: root

    property alias selected: face.selected
    property alias radius: face.radius
    property alias fontSize: caption.size
    property alias maxLines: caption.maxLines

    implicitWidth: caption.implicitWidth + 32
    implicitHeight: 36

    Accessible.checkable: true
    Accessible.checked: selected

    ToggleSurface {
        id: face

        anchors.fill: parent
    }

    ScaledText {
        id: caption

        anchors { fill: parent; margins: 4 }
        text: root.label
        color: AppDecorations.toggleLabelColor(root.selected)
    }
}
