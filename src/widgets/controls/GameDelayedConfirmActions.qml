import QtQuick
import Hokm.Widgets

// No and Yes, where Yes counts down the seconds until it can be pressed.
ButtonRow {
    id: root

    property string cancelLabel: CommonTexts.no
    property string confirmLabel: CommonTexts.yes
    property int delaySeconds: 5

    property int secondsWaited: 0
    readonly property int secondsRemaining: delaySeconds - secondsWaited

    signal cancelled
    signal confirmed

    AppButton {
        objectName: "no"
        kind: AppButton.Secondary
        label: root.cancelLabel
        fontSize: 15
        onClicked: root.cancelled()
    }

    AppButton {
        objectName: "yes"
        enabled: root.secondsRemaining <= 0
        label: enabled ? root.confirmLabel : `${root.confirmLabel} (${root.secondsRemaining})`
        fontSize: 15
        onClicked: root.confirmed()
    }

    Timer {
        running: root.secondsRemaining > 0
        interval: 1000
        repeat: true
        onTriggered: ++root.secondsWaited
    }
}
