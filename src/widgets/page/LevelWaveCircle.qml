import QtQuick
import Hokm.Widgets

// A player's level, over a wave that rises towards the next one.
Rectangle {
    id: root

    required property int level
    property alias progress: wave.fraction

    implicitWidth: 44
    implicitHeight: 44
    radius: width / 2
    color: Paint.over(AppColors.waveBackground, AppColors.umber)
    border { color: AppColors.waveBorder; width: 1.5 }

    Accessible.role: Accessible.Indicator
    Accessible.name: `${CommonTexts.level} ${level}`

    LevelWave {
        id: wave

        readonly property int steps: 72
        property int step: 0
        property int stepsLeft: 3 * steps

        objectName: "levelWave"
        anchors { fill: parent; margins: 2.5 }
        topColor: AppColors.vipGold
        footColor: AppColors.amber
        phase: step / steps
    }

    // A slow wave needs no more than 30 frames a second, each of which the graphics card's renderer draws whole and the
    // software one only in the wave's square; fewer would look like a page that stalls. After a few whole turns it
    // rests, so that a page left open draws nothing, and moves again when the page is shown again.
    Timer {
        running: root.visible && root.enabled && wave.stepsLeft > 0
        repeat: true
        interval: 33
        onTriggered: {
            wave.step = (wave.step + 1) % wave.steps;
            --wave.stepsLeft;
        }
    }

    onVisibleChanged: if (visible) wave.stepsLeft = 3 * wave.steps

    PaintedText {
        anchors { fill: parent; margins: 5 }
        text: Lang.number(root.level)
        size: 0.4 * root.height
        fill: AppColors.brightInk
        shadows: [Paint.shadow(AppColors.shadowSoft(0.8), 2, 0, 1)]
    }
}
