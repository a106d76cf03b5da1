pragma Singleton
import QtQuick

// The gold-on-dark palette.
QtObject {
    readonly property color amber: "#CE7800"
    readonly property color paleGold: "#FFF2AE"
    readonly property color cream: "#FFF7C3"
    readonly property color sand: "#FFE1B7"
    readonly property color apricot: "#FFCC85"
    readonly property color honey: "#E3A144"
    readonly property color bronze: "#5B4316"
    readonly property color darkBronze: "#4C3618"
    readonly property color umber: "#2A1C12"
    readonly property color glassTint: "#24CE7800"
    readonly property color toggleTop: "#6B4E1A"
    readonly property color vipLight: "#FFE9AD"
    readonly property color vipGold: "#F7CA6C"
    readonly property color vipDeep: "#DBA440"
    readonly property color vipPale: "#FFF4C2"
    readonly property color vipBright: "#FFE082"
    readonly property color nameDefault: "#E5DDD0"
    readonly property color dividerBrown: "#3B2910"
    readonly property color waveBorder: white(0.3)
    readonly property color waveBackground: white(0.15)
    readonly property color deepGold: "#D4AF37"
    readonly property color ivory: "#FFF8E1"
    readonly property color dialogGround: "#2A231D"
    readonly property color danger: "#FF5252"
    readonly property color salmon: "#FF8A80"
    readonly property color success: "#6FD074"

    function shadowSoft(opacity: real): color {
        return Qt.rgba(0, 0, 0, opacity);
    }

    function white(opacity: real): color {
        return Qt.rgba(1, 1, 1, opacity);
    }
}
