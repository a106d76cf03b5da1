import QtQuick
import Hokm.Widgets

// The picture of a good, in a pool of light.
Item {
    id: root

    property string asset

    // Tables are stored upright, and avatars are square.
    readonly property bool turned: asset.includes("/tables/")
    readonly property bool round: asset.includes("/avatars/")

    Surface {
        anchors.centerIn: parent
        width: 1.2 * root.height
        height: width
        fill: Paint.radial(Qt.point(0.5, 0.5), 0.5, [Qt.alpha(AppColors.honey, 0.34), Qt.alpha(AppColors.honey, 0)])
    }

    Picture {
        anchors.centerIn: parent
        width: root.height
        height: root.turned ? root.width : root.height
        rotation: root.turned ? 90 : 0
        asset: root.asset
        shape: root.round ? Outline.Oval : Outline.Rounded
    }
}
