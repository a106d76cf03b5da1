import QtQuick
import Hokm.Widgets

// A box tinted and bordered in amber.
Rectangle {
    property real tint: 0.12
    property real edge: 0.4

    radius: 12
    color: Qt.alpha(AppColors.amber, tint)
    border.color: Qt.alpha(AppColors.amber, edge)
}
