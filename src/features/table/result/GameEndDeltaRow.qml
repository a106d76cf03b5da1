import QtQuick
import Hokm.Widgets

// A gain or a loss of coins, or of cups. No change takes no room.
CurrencyValueRow {
    required property real delta
    property bool compact: false

    visible: delta !== 0
    // The override keeps the sign on the left of any digits.
    text: `\u202D${delta < 0 ? "-" : "+"}${Lang.number(Math.abs(delta))}\u202C`
    iconSize: compact ? 14 : 16
    size: compact ? 10 : 11
    weight: Font.Black
    color: delta < 0 ? AppColors.negativeDelta : AppColors.cream
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
}
