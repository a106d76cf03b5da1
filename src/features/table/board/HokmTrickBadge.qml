import QtQuick
import Hokm.Widgets
import Hokm.Table

// The hands that a side has won. It swells and glows as it counts up.
Item {
    id: root

    required property point center
    required property int count
    required property real glow
    required property bool shown
    required property real scaling

    objectName: "scoreBadge"
    visible: shown
    scale: scaling
    x: center.x - width / 2
    y: center.y - height / 2
    width: 30
    height: 30

    Surface {
        anchors.fill: parent
        shape: Outline.Oval
        resolution: 2
        fill: AppColors.shadowSoft(0.72)
        stroke: AppColors.white(0.22)
        strokeWidth: 1.2
        shadows: [Paint.shadow(Qt.alpha(AppColors.paleGold, 0.12), 6, 0, 0, 0.5)]
    }

    Surface {
        anchors.fill: parent
        opacity: root.glow
        shape: Outline.Oval
        resolution: 2
        fill: AppColors.shadowSoft(0.78)
        stroke: Qt.alpha(AppColors.paleGold, 0.95)
        strokeWidth: 2.2
        shadows: [Paint.shadow(Qt.alpha(AppColors.paleGold, 0.5), 9, 0, 0, 0.8)]
    }

    CrossFade {
        anchors.fill: parent
        value: root.count
        animated: root.visible && root.glow === 0

        // Painted, since it swells with the badge: the graphics card's renderer would draw a label's glyphs made
        // larger and blocky, where the software one draws them anew at the size seen, and both scale a picture alike.
        delegate: PaintedText {
            readonly property CrossFadeSlot slot: parent as CrossFadeSlot

            anchors { fill: parent; margins: 3 }
            scale: slot.opacity
            text: `${slot.value}`
            size: 14
            fill: AppColors.paleGold
        }
    }
}
