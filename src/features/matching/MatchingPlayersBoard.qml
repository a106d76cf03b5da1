import QtQuick
import Hokm.Matching
import Hokm.Widgets

// The seats of the coming match round the VS emblem. The cards fly in once; a card made later is simply there.
Item {
    id: root

    required property levelLook level
    required property real maxCardWidth
    required property bool searchPaused
    property alias seats: cards.model
    property alias vsAsset: versus.asset

    readonly property bool threePlayers: cards.count === 3
    readonly property real gap: 50
    readonly property real cardWidth: Math.max(120, Math.min(maxCardWidth, (width - gap) / (threePlayers ? 2 : 2.2)))
    readonly property real cardHeight: cardWidth * 211 / 148
    property real entrance

    implicitHeight: 2 * cardHeight + gap

    NumberAnimation on entrance { from: 0; to: 1; duration: 920 }

    MatchingVsBadge {
        id: versus

        anchors { centerIn: parent; verticalCenterOffset: root.threePlayers ? 0.56 * root.gap : -7.5 }
        width: 0.5 * root.width
        punch: Curves.at(Curves.easeOutCubic, root.entrance, 0.34, 0.54)
    }

    Repeater {
        id: cards

        MatchingPlayerCard {
            required property int index
            required property point cell
            required property point approach

            readonly property real arrived: Curves.at(Curves.easeOutCubic, root.entrance, 0.1 * index, 0.54 + 0.1 * index)
            readonly property real column: Lang.rtl ? 0.5 - cell.x : cell.x - 0.5

            x: (root.width - width) / 2 + column * (width + root.gap) + (1 - arrived) * approach.x * width
            y: cell.y * (root.cardHeight + root.gap) + (1 - arrived) * approach.y * height
            width: root.cardWidth
            height: root.cardHeight - 15
            opacity: arrived
            scale: 0.84 + 0.16 * arrived
            level: root.level
            searchPaused: root.searchPaused
        }
    }
}
