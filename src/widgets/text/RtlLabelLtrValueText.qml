import QtQuick
import Hokm.Widgets

// "label: value", where the value reads left to right in every language.
AppText {
    required property string label
    required property string value

    // The value is wrapped in a left-to-right isolate, after a mark that sets the line's own direction.
    text: Lang.rtl ? `\u200F${label}: \u2066${value}\u2069` : `${label}: ${value}`
    elide: Text.ElideRight
}
