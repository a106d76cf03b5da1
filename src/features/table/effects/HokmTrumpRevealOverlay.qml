import QtQuick
import Hokm.Table
import Hokm.Widgets

// Flies its child, the trump emblem, from above the table onto its place, where it lands with a ring and a glow. It plays
// once from the moment it is made. Everything is painted at one size and then scaled.
Item {
    id: root

    default property alias emblem: holder.data
    required property point startCenter
    required property point targetCenter
    required property real emblemSize
    required property color feltHighlightColor
    required property int duration

    property real progress
    readonly property var pose: HokmTrumpSlamEffect.revealPose(progress)
    readonly property real pulse: pose.pulse
    // The child is given this size, so that it is sharp while it is large.
    readonly property real largestSize: emblemSize * HokmTrumpSlamEffect.revealPose(0).scale

    NumberAnimation on progress { from: 0; to: 1; duration: root.duration }

    Item {
        x: root.targetCenter.x
        y: root.targetCenter.y
        visible: root.pulse > 0.02
        scale: root.pose.scale

        Item {
            id: rings

            readonly property real radius: root.emblemSize * (1.1 * root.pulse + 1.44) / 2
                * (0.55 + 0.45 * Curves.at(Curves.easeOutCubic, root.pulse))
            readonly property real fullRadius: 1.27 * root.emblemSize

            scale: radius / fullRadius
            // Fades the ring in and out, where it would appear at full strength.
            opacity: Math.min(1, 5 * root.pulse)

            Ring {
                anchors.centerIn: parent
                width: 2 * rings.fullRadius + strokeWidth
                height: width
                opacity: 0.75 * (1 - 0.55 * root.pulse)
                strokeWidth: 0.09 * rings.fullRadius
                color: root.feltHighlightColor
            }

            Ring {
                anchors.centerIn: parent
                width: 1.64 * rings.fullRadius + strokeWidth
                height: width
                opacity: 0.45 * (1 - root.pulse)
                strokeWidth: 0.05 * rings.fullRadius
            }
        }

        Surface {
            anchors.centerIn: parent
            width: 1.44 * root.emblemSize
            height: width
            opacity: root.pulse
            scale: 0.8 + 0.2 * root.pulse
            shape: Outline.Oval
            shadows: [
                Paint.shadow(Qt.alpha(root.feltHighlightColor, 0.95), 0.5 * root.emblemSize, 0, 0, 0.14 * root.emblemSize),
                Paint.shadow(AppColors.white(0.55), 0.35 * root.emblemSize, 0, 0, 0.05 * root.emblemSize)]
        }
    }

    Item {
        id: holder

        x: root.startCenter.x + (root.targetCenter.x - root.startCenter.x) * root.pose.flight - width / 2
        y: root.startCenter.y + (root.targetCenter.y - root.startCenter.y) * root.pose.flight - height / 2
        width: root.largestSize
        height: width
        scale: root.emblemSize * root.pose.scale / width
    }
}
