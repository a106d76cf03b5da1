import QtQuick
import Hokm.Widgets

// A card suit drawn from its picture: the fonts have no plain glyph for the suits, and the emoji that
// stands in for them draws spades and clubs dark grey, which cannot be read on the academy's dark grounds.
Picture {
    // A suit symbol, such as "♠".
    property string symbol
    property real size: 14

    readonly property string suitName: ({ "♠": "spade", "♥": "heart", "♦": "diamond", "♣": "club" })[symbol] ?? ""

    objectName: "suitMark"
    visible: suitName !== ""
    implicitWidth: visible ? size : 0
    implicitHeight: size
    asset: visible ? `assets/images/icons/${suitName}.png` : ""
}
