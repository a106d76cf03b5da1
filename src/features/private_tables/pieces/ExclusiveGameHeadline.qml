import QtQuick
import Hokm.Widgets

// The heading of the exclusive tables' hub.
GameplayLevelHeadline {
    title: Lang.pick({ fa: "محفل ولتوران", en: "Vorav Azevorize", ar: "مجلس الفرتان", tr: "Karvinler Meclisi" })
    scaleFactor: Metrics.breakpoints.gameplayHeadlineScale
}
