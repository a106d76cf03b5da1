import QtQuick
import Hokm.Widgets

// One row of a CardLayer.
HokmPlayingCardWidget {
    id: root

    required property point center
    required property bool dimmed
    required z
    required cardId
    required rotation
    required width
    required scale
    required opacity
    required elevation
    required highlighted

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
