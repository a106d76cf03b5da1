import QtQuick
import Hokm.Widgets

// While the first-play guide is active its children are dimmed and take no input.
Item {
    property bool dim: true

    enabled: !(dim && FirstPlayGuide.active)
    opacity: enabled ? 1 : 0.28
}
