import QtQuick
import Hokm.HallOfFame
import Hokm.Widgets

// A framed cup on the wall, under its title.
PressableWidget {
    id: root

    required property string title
    required property string imageAsset
    required property bool unlocked
    // From GalleryWall.plaque().
    required property var place
    property bool highlighted: false
    readonly property alias picture: frame

    z: -place.depth
    width: place.rect.width
    height: place.rect.height
    opacity: (1 - 0.18 * place.depth) * (unlocked ? 1 : 0.94)
    label: title
    pressedScale: 0.97
    transform: Rotation {
        origin { x: root.width / 2; y: root.height / 2 }
        axis { x: 0; y: 1; z: 0 }
        angle: root.place.turn
    }

    Surface {
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.y + 0.85 * frame.height
        width: 0.7 * root.width
        height: 0.08 * root.width
        radius: height / 2
        shadows: [Paint.shadow(AppColors.shadowSoft(0.45), 10 + 18 * root.place.depth, 0, 0, 1)]
    }
    Surface {
        id: glow

        property real pulse

        anchors.fill: frame
        visible: root.highlighted
        opacity: 0.35 + 0.45 * pulse
        scale: 1 + 0.12 * pulse
        radius: 6
        shadows: [Paint.shadow(AppColors.paleGold, 26, 0, 0, 4)]

        SequentialAnimation on pulse {
            running: glow.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0; to: 1; duration: 1400 }
            NumberAnimation { from: 1; to: 0; duration: 1400 }
        }
    }
    // The title may be wider than a narrow picture: there is room on the wall.
    PaintedText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, Math.max(root.width, 9 * size))
        height: root.place.titleHeight
        opacity: root.unlocked ? 1 : 0.55
        text: root.title
        size: root.place.titleSize
        weight: Font.Bold
        fill: AppColors.paleGold
        shadows: [Paint.shadow(AppColors.shadowSoft(0.87), 6)]
    }
    HallOfFamePictureFrame {
        id: frame

        anchors { fill: parent; topMargin: root.place.titleHeight }
        imageAsset: root.imageAsset
        unlocked: root.unlocked
        shadowDepth: 16 - 10 * root.place.depth
    }
}
