import QtQuick
import Hokm.Widgets

// The bronze face of tabs and choices; the selected one has a strong gold border and glows.
Surface {
    property bool selected: false

    radius: 10
    fill: selected ? Paint.vertical([AppColors.toggleTop, AppColors.bronze]) : AppDecorations.bronzeFill
    stroke: selected ? AppDecorations.goldSweep : AppDecorations.softGoldSweep
    strokeWidth: selected ? 3 : 0.6
    shadows: selected ? [Paint.shadow(Qt.alpha(AppColors.amber, 0.35), 8, 0, 0, -1)] : []
}
