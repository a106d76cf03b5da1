import QtQuick
import Hokm.Widgets

// Swings a value to and fro without end: `Breathing on scale { running: root.visible; from: 0.96; to: 1.05 }`.
SequentialAnimation {
    id: root

    property real from: 0
    property real to: 1
    property int halfPeriod: 2400

    loops: Animation.Infinite

    NumberAnimation { from: root.from; to: root.to; duration: root.halfPeriod; easing: Curves.easeInOut }
    NumberAnimation { from: root.to; to: root.from; duration: root.halfPeriod; easing: Curves.easeInOut }
}
