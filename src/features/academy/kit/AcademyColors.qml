pragma Singleton
import QtQuick

QtObject {
    readonly property color correct: "#8FCE7A"
    readonly property color wrong: "#E58A63"
    readonly property color body: "#FFF4D0"
    readonly property color secondary: "#D9FFE1B7"
    readonly property color faint: "#8CFFE1B7"
    readonly property color redSuit: "#E05A4E"
    readonly property color paleSuit: "#E8DCC0"
    // By AcademyLevel.
    readonly property var levels: ["#6FBF8E", "#E3B25C", "#DF8A5A"]

    // For fills and hairlines.
    function gold(opacity: real): color {
        return Qt.alpha("#CE7800", opacity);
    }
}
