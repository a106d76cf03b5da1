import QtQuick
import Hokm.Widgets

// Running text that wraps to its width.
AppText {
    size: 13
    weight: Font.Medium
    leading: 1.55
    wrapMode: Text.Wrap
}
