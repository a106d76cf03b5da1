import QtQuick
import Hokm.Widgets

// A dark panel tinted with a gameplay level's glow.
Surface {
    required property color glowColor
    property color secondColor: glowColor
    property bool showBorder: true

    readonly property color seatFill: Paint.over(Qt.alpha(glowColor, 0.22), AppColors.shadowSoft(0.62))

    radius: 12
    fill: [seatFill, Paint.vertical([seatFill, Paint.over(AppColors.shadowSoft(0.18), seatFill)])]
    stroke: Paint.sweep(AppDecorations.sweepStops.map((stop, index) => index % 2 ? secondColor : glowColor),
                        AppDecorations.sweepStops)
    strokeWidth: showBorder ? 1.2 : 0
}
