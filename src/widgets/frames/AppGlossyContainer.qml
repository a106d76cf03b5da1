import QtQuick
import Hokm.Widgets

// A panel of smoked amber glass in a gold border.
Surface {
    property bool strong: true
    property real shadowOpacity: 0.25

    radius: 16
    fill: [AppColors.shadowSoft(0.62), Paint.diagonal([Qt.alpha(AppColors.amber, 0.2), Qt.alpha(AppColors.amber, 0.1)])]
    stroke: strong ? AppDecorations.goldSweep : AppDecorations.softGoldSweep
    strokeWidth: strong ? 3 : 0.6
    shadows: [AppDecorations.panelShadow(shadowOpacity)]
}
