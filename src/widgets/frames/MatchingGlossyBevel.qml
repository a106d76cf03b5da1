import QtQuick
import Hokm.Widgets

// The same tint, flat and in a solid border.
MatchingGlossyPanel {
    property real cornerRadius: 11

    radius: Math.max(4, Math.min(16, cornerRadius))
    fill: seatFill
    stroke: glowColor
    strokeWidth: 1.4
}
