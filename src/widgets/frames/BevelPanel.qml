import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// The gold frame of sign-in panels and reward dialogs: cut corners, a glow, two borders and a gem.
// Its children are the rows of a column.
Item {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real bevel: 22
    property color accent: AppColors.amber
    property alias fill: ground.fill
    property alias stroke: ground.stroke
    property alias strokeWidth: ground.strokeWidth
    property alias innerStroke: innerBorder.stroke
    property alias innerInset: innerBorder.inset
    property bool gem: true
    property real sidePadding: 18
    property real topPadding: 24
    property real bottomPadding: 18

    implicitHeight: topPadding + column.implicitHeight + bottomPadding

    Surface {
        id: ground

        anchors.fill: parent
        shape: Outline.Bevel
        radius: root.bevel
        fill: [
            Paint.vertical([AppColors.bevelTop, AppColors.bevelFoot]),
            Paint.radial(Qt.point(0.5, 0), 0.9, [Qt.alpha(root.accent, 0.26), Qt.alpha(root.accent, 0)])]
        stroke: AppDecorations.bevelGold
        strokeWidth: 2.2
        shadows: [Paint.shadow(AppColors.shadowSoft(0.55), 28, 0, 10)]
        glows: [Paint.shadow(Qt.alpha(root.accent, 0.24), 16.5, 0, 0, 5)]
    }

    Surface {
        id: innerBorder

        anchors.fill: parent
        shape: Outline.Bevel
        radius: root.bevel
        inset: 6
        stroke: AppDecorations.bevelGold
    }

    ColumnLayout {
        id: column

        anchors {
            fill: parent
            leftMargin: root.sidePadding
            rightMargin: root.sidePadding
            topMargin: root.topPadding
            bottomMargin: root.bottomPadding
        }
        spacing: 0
    }

    RewardOfferTopGem {
        visible: root.gem
        color: root.accent
    }
}
