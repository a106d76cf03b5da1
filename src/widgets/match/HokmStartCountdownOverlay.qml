import QtQuick
import Hokm.Widgets

// 3, 2, 1 over its parent, in a gameplay level's colours. It counts from the moment it is made: put it in a Loader.
Rectangle {
    id: root

    // The level's first gradient colour, its panel colour and its accent.
    required property color firstColor
    required property color panelColor
    required property color accent

    readonly property int number: countdown.number
    property real pulse

    signal done

    objectName: "startCountdown"
    anchors.fill: parent
    color: Paint.over(Qt.alpha(panelColor, 0.22), AppColors.shadowSoft(0.74))
    onNumberChanged: beat.restart()

    StartCountdown {
        id: countdown

        onDone: root.done()
    }

    NumberAnimation on pulse {
        id: beat

        from: 0
        to: 1
        duration: countdown.stepDuration
        easing: Curves.easeOutBack
    }

    PointerBarrier {}

    PaintedText {
        anchors.centerIn: parent
        scale: 0.55 + 0.45 * root.pulse
        opacity: 0.35 + 0.65 * root.pulse
        text: root.number
        size: 48
        fill: Paint.mix(root.firstColor, AppColors.highlight, 0.35)
        shadows: [Paint.shadow(Qt.alpha(root.accent, 0.9), 28), Paint.shadow(AppColors.shadowSoft(0.6), 8, 0, 3)]
    }
}
