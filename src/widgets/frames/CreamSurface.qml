import QtQuick
import Hokm.Widgets

// The pale face of a price button or, with `banner`, of a heading strip.
Surface {
    property bool banner: false

    radius: banner ? 8 : 12
    fill: Paint.vertical(banner ? [AppColors.paleGold, AppColors.apricot] : [AppColors.cream, AppColors.sand])
    stroke: banner ? Qt.alpha(AppColors.amber, 0.5) : AppDecorations.softGoldSweep
    strokeWidth: banner ? 1 : 0.6
}
