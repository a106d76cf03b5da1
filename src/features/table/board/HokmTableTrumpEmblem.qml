import QtQuick
import Hokm.Widgets
import Hokm.Table

// The trump's suit, carved into the felt. Give it a width. It flares as it appears and with every new glow tick.
Item {
    id: root

    property string suitAsset
    property color fillColor
    property color highlightColor
    property int glowTick: 0
    property int glowStack: 1
    // A glow held from outside, from 0 to 1.
    property real landingGlow: 0
    // Above 1 for an emblem that is going to be scaled up.
    property real resolution: 1.11

    property real pulse: 0
    readonly property real glow: Math.max(pulse, Math.min(1, landingGlow))
    readonly property real intensity: landingGlow > 0 ? 1 : Math.min(1, 0.6 + 0.4 * 1.65 * glow)

    function flare() {
        if (glowTick <= 0 || suitAsset === "")
            return;
        pulsing.length = 600 + 120 * Math.max(1, Math.min(5, glowStack));
        pulsing.restart();
    }

    height: width
    onGlowTickChanged: cue.restart()
    onSuitAssetChanged: cue.restart()

    component Groove: CarvedGroove {
        anchors.fill: parent
        pulseColor: AppColors.vipPale
    }

    component Suit: Picture {
        anchors.centerIn: parent
        width: 0.52 * parent.width
        height: width
    }

    // Waits for the rest of the same state.
    Timer {
        id: cue

        interval: 0
        onTriggered: root.flare()
    }

    SequentialAnimation {
        id: pulsing

        property int length

        NumberAnimation {
            target: root
            property: "pulse"
            from: 0
            to: 1
            duration: 0.18 * pulsing.length
            easing: Curves.easeOutCubic
        }
        PauseAnimation { duration: 0.22 * pulsing.length }
        NumberAnimation { target: root; property: "pulse"; to: 0; duration: 0.6 * pulsing.length; easing: Curves.easeInCubic }
    }

    Item {
        anchors.fill: parent
        scale: 1 + 0.11 * root.glow
        opacity: root.intensity

        Surface {
            anchors { fill: parent; margins: 0.04 * root.width }
            opacity: root.glow
            scale: 0.8 + 0.2 * root.glow
            shape: Outline.Oval
            shadows: [
                Paint.shadow(Qt.alpha(root.highlightColor, 0.98), 0.43 * root.width, 0, 0, 0.14 * root.width),
                Paint.shadow(AppColors.white(0.62), 0.33 * root.width, 0, 0, 0.05 * root.width)]
        }

        Groove {
            resolution: root.resolution
            fillColor: root.fillColor
            highlightColor: root.highlightColor
        }

        Groove {
            opacity: root.glow
            resolution: root.resolution
            fillColor: root.fillColor
            highlightColor: root.highlightColor
            glow: 1
        }

        Suit {
            anchors { horizontalCenterOffset: 0.045 * width; verticalCenterOffset: 0.06 * width }
            opacity: 0.55
            resolution: root.resolution
            asset: root.suitAsset
            tint: AppColors.shade
        }

        Suit {
            anchors { horizontalCenterOffset: -0.025 * width; verticalCenterOffset: -0.03 * width }
            opacity: 0.22 + 0.35 * root.glow
            resolution: root.resolution
            asset: root.suitAsset
            tint: AppColors.highlight
        }

        Suit {
            resolution: root.resolution
            asset: root.suitAsset
        }
    }
}
