import QtQuick
import Hokm.Widgets

// While the first-play guide is active its children, which fill it, pulse in gold under a hint and a pointing finger.
Item {
    id: root

    default property alias content: body.data
    required property string hint
    property bool spotlit: true
    // The cue then stands wholly above the item, in `cueRoom` that the owner leaves for it; otherwise it floats.
    property bool cueInLayout: false

    readonly property bool shown: spotlit && FirstPlayGuide.active
    readonly property real cueRoom: shown && cueInLayout ? cue.height + 2 : 0
    property real pulse

    SequentialAnimation on pulse {
        running: root.shown && root.visible
        loops: Animation.Infinite

        NumberAnimation { from: 0; to: 1; duration: 620; easing: Curves.easeInOut }
        NumberAnimation { from: 1; to: 0; duration: 620; easing: Curves.easeInOut }
    }

    Surface {
        anchors.fill: parent
        visible: root.shown
        opacity: 0.38 + 0.62 * root.pulse
        radius: 18
        shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.42), 22, 0, 0, 2.1)]
    }

    Item {
        id: body

        anchors.fill: parent
    }

    Column {
        id: cue

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.cueInLayout ? -root.cueRoom : -96
        visible: root.shown
        spacing: 4

        Surface {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(root.width + 16, caption.implicitWidth + 28)
            height: 32
            radius: 16
            fill: AppColors.spotlightCaption
            shadows: [Paint.shadow(AppColors.shadowSoft(0.5), 8, 0, 3)]

            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "transparent"
                border { color: AppColors.amber; width: 1.4 }
                opacity: 0.55 + 0.3 * root.pulse
            }

            ScaledText {
                id: caption

                anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
                text: root.hint
                size: 13
                weight: Font.ExtraBold
            }
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 58
            height: 58
            scale: 1 + 0.1 * root.pulse
            transform: Translate { y: 16 * root.pulse }

            Surface {
                anchors { fill: parent; margins: 6 }
                shape: Outline.Oval
                fill: Qt.alpha(AppColors.amber, 0.22)
                shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.45), 16)]
            }

            Text {
                anchors.centerIn: parent
                text: root.shown ? "👇" : ""
                font { family: AppFonts.emoji; pixelSize: 42 }
            }
        }
    }
}
