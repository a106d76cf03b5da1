import QtQuick
import Hokm.Widgets
import Hokm.Table

// Lights up the page once for each stack of trumps.
Rectangle {
    id: root

    // 0 for no flash.
    property int stack

    objectName: "trumpFlash"
    anchors.fill: parent
    visible: stack > 0 && opacity > 0
    opacity: 0
    color: AppColors.paleGold
    onStackChanged: {
        fade.from = 0.35 * HokmTrumpSlamEffect.flashPeak(stack);
        if (stack > 0)
            fade.restart();
    }

    NumberAnimation {
        id: fade

        target: root
        property: "opacity"
        to: 0
        duration: 480
    }
}
