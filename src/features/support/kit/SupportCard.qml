import QtQuick
import Hokm.Widgets

// The dark card of a category or a conversation, in a strong frame when it stands out.
Surface {
    property bool prominent: false

    radius: 14
    fill: Paint.vertical([AppColors.darkBronze, AppColors.umber])
    stroke: prominent ? AppDecorations.goldSweep : AppDecorations.softGoldSweep
    strokeWidth: prominent ? 2.8 : 0.6
}
