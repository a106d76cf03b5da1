import QtQuick
import Hokm.Widgets

// Marks a player whose connection is lost.
Rectangle {
    id: root

    property bool compact

    property int step: 0

    objectName: "offlineBadge"
    width: 56
    height: 16
    radius: 5
    color: AppColors.shadowSoft(0.78)

    PaintedText {
        anchors.centerIn: parent
        text: Lang.pick({ fa: "اینترنت", en: "Internet", ar: "الإنترنت", tr: "İnternet" }) + [".", "..", "...", ".."][root.step]
        size: root.compact ? 8 : 9
        fill: AppColors.offline
        shadows: [Paint.shadow(AppColors.shadowSoft(0.54), 4)]
    }

    Timer {
        running: root.visible
        interval: 350
        repeat: true
        onTriggered: root.step = (root.step + 1) % 4
    }
}
