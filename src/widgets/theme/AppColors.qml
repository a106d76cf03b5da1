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

    // White and black, where a view means them as such.
    readonly property color brightInk: "#FFFFFF"
    // Mixed into a colour, or laid over it, to light it.
    readonly property color highlight: "#FFFFFF"
    // Mixed into a colour, or cast as its shadow, to darken it.
    readonly property color shade: "#000000"
    // Behind a dialog, faded in by its opacity.
    readonly property color veil: "#000000"
    // Behind the art of a screen that fills the window.
    readonly property color nightGround: "#000000"

    // Grounds of screens, panels and boxes.
    readonly property color screenGround: "#120D0A"
    readonly property color umberDeep: "#140D08"
    readonly property color walnut: "#3D2A14"
    readonly property color bevelTop: "#33261A"
    readonly property color bevelFoot: "#17110C"
    readonly property color communityFoot: "#1E140C"
    readonly property color litTileGround: "#241A12"
    readonly property color pickerFoot: "#1F150B"
    readonly property color trumpPickerGround: "#0E0D0C"
    readonly property color exclusiveGround: "#0C110E"
    readonly property color holdTop: "#3A2414"
    readonly property color holdFoot: "#22150C"
    readonly property color noticeGround: "#3A2818"
    readonly property color warningGround: "#3A1A18"
    readonly property color spotlightCaption: "#F2140E08"
    readonly property color tableRowTop: "#2E2417"
    readonly property color tableRowFoot: "#1A130C"
    readonly property color tableStripeTop: "#2D6B45"
    readonly property color tableStripeFoot: "#6B4A2B"

    // Gold faces and the ink written on them.
    readonly property color goldFaceTop: "#FFE08A"
    readonly property color goldGlowFoot: "#E0A820"
    readonly property color claimFaceTop: "#FFEAA4"
    readonly property color claimFaceFoot: "#D68E0E"
    readonly property color inkOnGold: "#3A2610"
    readonly property color inkOnJoinGold: "#3B2410"
    readonly property color inkOnWonGold: "#2A1C08"
    readonly property color challengeGold: "#E8C35A"
    readonly property color vipTagShade: "#3D2E08"

    // Controls.
    readonly property color dangerFaceTop: "#B23A32"
    readonly property color dangerFaceFoot: "#701A17"
    readonly property color switchOffTop: "#B9A582"
    readonly property color switchOffFoot: "#8A7552"

    // Texts and signs.
    readonly property color bodyWhite: "#F5F5F5"
    readonly property color rulesText: "#E2E2E2"
    readonly property color choosingHint: "#7DD3FC"
    readonly property color alert: "#E57373"
    readonly property color alertLight: "#FFAB91"
    readonly property color linked: "#4CAF50"
    readonly property color offline: "#FF3B30"
    // The part of a turn that is left, over the player's picture.
    readonly property color turnWedge: "#9418E55A"

    // Cards drawn before their picture is there.
    readonly property color cardFallback: "#1C1C1C"
    readonly property color cardFallbackInk: "#3A3A3A"
    readonly property color cardBackFallback: "#FFFFFF"

    // The end of a match: gold for a win, steel for a loss.
    readonly property color wonGroundTop: "#1E1812"
    readonly property color wonGroundFoot: "#1A1410"
    readonly property color lossAccent: "#9BA1A8"
    readonly property color lossLight: "#D5D9DD"
    readonly property color lossText: "#E4E7EA"
    readonly property color lossGroundTop: "#32353A"
    readonly property color lossGroundMiddle: "#25282C"
    readonly property color lossGroundFoot: "#1B1D20"
    readonly property color lossButtonTop: "#4A4E54"
    readonly property color lossButtonFoot: "#2E3238"
    readonly property color lossMessageTop: "#F03B3F44"
    readonly property color lossMessageFoot: "#E62A2D31"
    readonly property color lostHint: "#FF5A5A"
    readonly property color negativeDelta: "#FF6B6B"

    // The offer before a match.
    readonly property color offerGroundTop: "#2A1010"
    readonly property color offerGroundMiddle: "#140A0A"
    readonly property color offerGroundFoot: "#0E0808"
    readonly property color offerWellTop: "#E62A1810"
    readonly property color offerWellFoot: "#120A08"

    // The shop.
    readonly property color shopTileTop: "#4A3517"
    readonly property color shopTileFoot: "#1F150C"
    readonly property color saleTileTop: "#6B231C"
    readonly property color saleTileFoot: "#2A100D"
    readonly property color goodMarkGround: "#E6174A2B"
    readonly property color personalOffer: "#E0483C"

    // A full table's badge.
    readonly property color fullBadgeTop: "#7A2A24"
    readonly property color fullBadgeFoot: "#4A1512"
    readonly property color fullBadgeInk: "#FFC1C1"

    // The hall of fame's frames, gilded once unlocked.
    readonly property color frameDarkGold: "#5C4E32"
    readonly property color frameGoldLight: "#8B5A12"
    readonly property color frameGoldDeep: "#5C3A08"
    readonly property color frameGoldMiddle: "#7A4E0C"
    readonly property color frameLockedLight: "#3A3228"
    readonly property color frameLockedDeep: "#2A241E"
    readonly property color frameLockedMiddle: "#353028"
    readonly property color frameMat: "#3D2A12"
    readonly property color frameMatLocked: "#252018"
    readonly property color frameWell: "#2A2018"
    readonly property color frameWellLocked: "#1A1612"
    readonly property color cupGround: "#1A1510"
    readonly property color cupCardGold: "#D4A84B"

    // The academy's lessons: felt, answers and the three levels.
    readonly property color feltCentre: "#1E3A2A"
    readonly property color feltEdge: "#12241A"
    readonly property color lessonText: "#FFF4D0"
    readonly property color lessonSecondary: "#D9FFE1B7"
    readonly property color lessonFaint: "#8CFFE1B7"
    readonly property color lessonCorrect: "#8FCE7A"
    readonly property color lessonWrong: "#E58A63"
    readonly property color lessonRedSuit: "#E05A4E"
    readonly property color lessonPaleSuit: "#E8DCC0"
    readonly property color beginner: "#6FBF8E"
    readonly property color intermediate: "#E3B25C"
    readonly property color pro: "#DF8A5A"

    function shadowSoft(opacity: real): color {
        return Qt.rgba(0, 0, 0, opacity);
    }

    function white(opacity: real): color {
        return Qt.rgba(1, 1, 1, opacity);
    }
}
