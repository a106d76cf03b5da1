import QtQuick
import Hokm.Widgets

// The emblem between the players. It punches in while `punch` runs from 0 to 1, and breathes from then on.
Picture {
    id: root

    required property real punch
    property real breath

    readonly property real punchScale: 0.12 + 1.2 * Curves.at(Curves.easeOutCubic, punch, 0, 0.38)
        - 0.32 * Curves.at(Curves.easeOut, punch, 0.38, 1)

    height: width / aspectRatio
    opacity: Curves.at(Curves.easeOut, punch, 0, 0.4)
    scale: punch < 1 ? punchScale : breath

    Breathing on breath {
        running: root.visible && root.punch >= 1
        from: 0.96
        to: 1.05
    }
}
