import QtQuick
import Hokm.Widgets

// One row of a CardLayer.
HokmPlayingCardWidget {
    id: root

    required property point center
    required property bool dimmed
    required property int stacking
    required property real degrees
    required property real cardWidth
    required property real scaling
    required property real alpha
    required cardId
    required elevation
    required highlighted

    z: stacking
    rotation: degrees
    width: cardWidth
    scale: scaling
    opacity: alpha
    asynchronous: true
    // Only the hand under it takes the pointer, and every press would otherwise look through each card's items.
    enabled: false
    x: center.x - width / 2
    y: center.y - height / 2
    visible: opacity > 0

    Surface {
        anchors.fill: parent
        visible: root.dimmed
        radius: root.radius
        fill: AppColors.shadowSoft(0.4)
    }
}
