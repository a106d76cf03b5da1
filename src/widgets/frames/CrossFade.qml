import QtQuick

// Fades from one value to the next. The delegate is made twice, and reads the value it shows from its parent, a
// CrossFadeSlot, which keeps it while that face fades out.
Item {
    id: root

    property string value
    property bool animated: true
    property int duration: 280
    // Each value gets a delegate made afresh, over the one before it, which is let go once it has faded: for a face
    // whose inner state belongs to its value alone.
    property bool afresh: false
    property Component delegate

    property CrossFadeSlot current: first
    readonly property CrossFadeSlot other: current === first ? second : first

    onValueChanged: {
        current = other;
        current.value = value;
        if (!afresh)
            return;
        current.holding = false;
        current.holding = true;
        retire.restart();
    }
    // A face made afresh for each value shows the first one too.
    Component.onCompleted: {
        if (afresh && first.value === "" && second.value === "")
            first.value = value;
    }

    Timer {
        id: retire

        interval: root.duration
        onTriggered: root.other.holding = false
    }

    CrossFadeSlot {
        id: first

        shown: root.current === first
        animated: root.animated
        duration: root.duration
        sourceComponent: holding && (value !== "" || !root.afresh) ? root.delegate : null
    }

    CrossFadeSlot {
        id: second

        holding: !root.afresh
        shown: root.current === second
        animated: root.animated
        duration: root.duration
        sourceComponent: holding && (value !== "" || !root.afresh) ? root.delegate : null
    }
}
