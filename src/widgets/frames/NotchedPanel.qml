import QtQuick
import Hokm.Widgets

// Glass in a gold border whose corners turn inward. With the shape LeftRail or RightRail it is a side rail.
Surface {
    shape: Outline.Notched
    fill: [AppColors.shadowSoft(0.72), AppColors.glassTint]
    stroke: AppDecorations.goldSweep
    strokeWidth: 3
}
