import QtQuick
import Hokm.Table

// Fades from one value to the next. The delegate is made twice, and reads the value from its parent.
Item {
    id: root

    property string value
    property bool animated: true
    property Component delegate

    property CrossFadeSlot current: first

    onValueChanged: {
        current = current === first ? second : first;
        current.value = value;
    }

    CrossFadeSlot {
        id: first

        shown: root.current === first
        animated: root.animated
        sourceComponent: root.delegate
    }

    CrossFadeSlot {
        id: second

        shown: root.current === second
        animated: root.animated
        sourceComponent: root.delegate
    }
}
