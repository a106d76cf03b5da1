import QtQuick
import Hokm.Widgets

// One of the four suit cards, which swings out from the middle of the fan and bobs.
Item {
    id: root

    // The fan's opening, the phase of its float, and its scale.
    property real progress
    property real phase
    property real unit
    required property int index
    required property string suit
    required property real angle
    property point offset

    readonly property real delay: 0.15 * index
    readonly property real opening: Math.max(0, Math.min(1, (progress - delay) / (1 - delay)))

    x: (135 + offset.x * opening) * unit
    y: (40.5 + offset.y * opening + 4 * Math.sin(2 * Math.PI * (phase + index / 4))) * unit
    width: 90 * unit
    height: 139.5 * unit
    transformOrigin: Item.Bottom
    rotation: angle * opening
    opacity: opening

    Surface {
        anchors.fill: parent
        radius: 12 * root.unit
        fill: picture.available ? "transparent" : AppColors.cardFallback
        shadows: [Paint.shadow(AppColors.shadowSoft(0.25), 4 * root.unit, 0, 0, root.unit)]
    }

    Picture {
        id: picture

        anchors.fill: parent
        asset: `assets/images/cards/${root.suit}.png`
        fit: Picture.Cover
        radius: 12 * root.unit
    }

    ScaledText {
        anchors.fill: parent
        visible: !picture.available
        text: visible ? ({ club: "♣", diamond: "♦", spade: "♠", heart: "♥" })[root.suit] : ""
        size: 40 * root.unit
        color: root.index % 2 ? AppColors.danger : AppColors.brightInk
    }
}
