import QtQuick
import Hokm.Levels
import Hokm.Widgets

// The level cards in two columns. The first four slide in from the corners.
ScrollArea {
    id: root

    required property real availableWidth
    property alias levels: cards.model

    readonly property real cardAspect: 185 / 211
    readonly property real sideInset: 16
    readonly property real bottomInset: 20
    // Whole, so that the cards of a right-to-left grid lie on whole pixels too, where both renderers draw them alike.
    readonly property real cardWidth: Math.floor((width - 2 * sideInset - grid.spacing) / 2)
    // At this width two rows just fit.
    readonly property real fittingWidth: Math.floor((height - grid.y - bottomInset - grid.spacing) * cardAspect)
        + grid.spacing + 2 * sideInset
    property real entrance

    signal chosen(int index)

    width: Math.min(Metrics.breakpoints.gameplayLevelsGridMaxWidth(availableWidth, height), Math.max(400, fittingWidth))
    contentHeight: grid.y + grid.height + bottomInset
    clip: contentY > 0

    NumberAnimation on entrance { from: 0; to: 1; duration: 880 }

    Grid {
        id: grid

        x: root.sideInset
        y: FirstPlayGuide.active ? 88 : 0
        width: root.width - 2 * root.sideInset
        columns: 2
        spacing: 10

        Repeater {
            id: cards

            Item {
                id: cell

                required property int index
                required property levelLook level
                required property bool isGuided
                required property var figures

                readonly property real arrived: Curves.at(Curves.easeOutCubic, root.entrance, 0.11 * index,
                                                          Math.min(0.58 + 0.11 * index, 1))
                readonly property real away: index < 4 ? 1.12 * (1 - arrived) : 0

                z: isGuided ? 1 : 0
                width: root.cardWidth
                height: width / root.cardAspect
                opacity: arrived
                transform: Translate {
                    x: (cell.index % 2 ? -1 : 1) * cell.away * cell.width
                    y: (cell.index < 2 ? -1 : 1) * cell.away * cell.height
                }

                FirstPlayGuideSpotlight {
                    anchors.fill: parent
                    spotlit: cell.isGuided
                    hint: CommonTexts.tapHere

                    FirstPlayGuideDim {
                        anchors.fill: parent
                        dim: !cell.isGuided

                        GameplayLevelCard {
                            anchors.fill: parent
                            level: cell.level
                            figures: cell.figures
                            onTapped: root.chosen(cell.index)
                        }
                    }
                }
            }
        }
    }
}
