import QtQuick
import Hokm.Splash
import Hokm.Widgets

// In Persian and right to left, whatever the language.
Rectangle {
    id: root

    required property SplashViewModel vm

    objectName: "splash"
    color: AppColors.nightGround

    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    // Stands in for a missing video, and is decoded by the time that the next page needs it.
    ScreenBackground {}

    VideoPlayer {
        id: player

        anchors.fill: parent
        source: root.vm.video
        playing: root.vm.playing
        fit: Picture.Cover
        onReady: root.vm.onVideoReady()
        onFinished: root.vm.onVideoEnded()
        onFailed: root.vm.onVideoFailed()
    }

    // The shade over the lower part, drawn where it shades only: over the whole window, the first frame would paint
    // its clear upper part too.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.round(parent.height * 0.55)
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: AppColors.shadowSoft(0.9) }
        }
    }

    // On whole pixels, where both renderers draw its lines and text alike.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(root.height - 36 - height)
        width: root.width - 56
        spacing: 12

        GoldGradientText {
            width: parent.width
            height: Math.ceil(implicitHeight) + 12
            text: "ولتوران حکم"
            size: 28
            gradientRadius: 14
            shadows: [Paint.shadow(AppColors.shade, 6, 0, 3)]
            // Painted apart, as the picture behind it is: the first frame is not held up by its shadow's blur.
            asynchronous: true
        }

        GoldProgressBar {
            id: progress

            objectName: "splashProgress"
            width: parent.width
            fillAsynchronous: true
        }

        // Keeps what it showed when the splash began to finish.
        Binding {
            target: progress
            property: "value"
            when: !root.vm.finishing
            value: root.vm.videoPlayedOut ? 1 : player.duration > 0 ? player.position / player.duration : 0
            restoreMode: Binding.RestoreNone
        }

        Paragraph {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.vm.caption
            size: root.vm.blocked ? 14 : 11
            weight: Font.Bold
            leading: 1.4
            color: AppColors.paleGold
            maximumLineCount: root.vm.blocked ? 3 : 2
            elide: Text.ElideRight
        }
    }
}
