import QtQuick
import Hokm.Widgets

// The heading of the exclusive tables' hub.
GameplayLevelHeadline {
    title: Lang.pick({ fa: "محفل ولتوران", en: "Vorav Azevorize", ar: "محفل فرتان", tr: "Vorav Azevorize" })
    scaleFactor: Metrics.breakpoints.gameplayHeadlineScale
}
