import QtQuick
import Hokm.Widgets

// The picture of a win or a loss, which springs up over the top edge of a result panel.
Picture {
    required property bool won
    required property color accent

    // How far it reaches down into the panel, and where the panel's content begins.
    readonly property real overlap: width / 2
    readonly property real contentInset: 0.4 * width + 8

    width: Math.min(0.7 * Metrics.windowSize.width, 0.42 * Metrics.windowSize.height, 320)
    height: width
    asset: `assets/images/vectors/${won ? "won" : "losse"}.png`
    shadows: won ? [Paint.shadow(Qt.alpha(accent, 0.5), 34), Paint.shadow(Qt.alpha(AppColors.vipBright, 0.32), 22)]
        : [Paint.shadow(AppColors.shadowSoft(0.45), 20, 0, 8)]

    NumberAnimation on scale { from: 0.05; to: 1; duration: 820; easing: Curves.elasticOut }
}
