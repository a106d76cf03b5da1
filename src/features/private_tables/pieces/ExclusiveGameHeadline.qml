import QtQuick
import Hokm.Widgets

// The heading of the exclusive tables' hub.
GameplayLevelHeadline {
    title: CommonTexts.exclusiveGame
    scaleFactor: Metrics.breakpoints.gameplayHeadlineScale
}
