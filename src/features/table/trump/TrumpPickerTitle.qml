import QtQuick
import Hokm.Widgets

// The breathing title of the trump picker, with one to three dots after it.
Item {
    id: root

    property int dots: 1

    implicitHeight: 20

    Timer {
        running: root.visible
        interval: 600
        repeat: true
        onTriggered: root.dots = root.dots % 3 + 1
    }

    AppText {
        anchors.centerIn: parent
        size: 14
        color: AppColors.brightInk
        text: Lang.pick({
            fa: "ولتوران منتظر حکم شما هستند",
            en: "The Talvins await your trump",
            ar: "الفرتان ينتظرون حكمك",
            tr: "Varelnar kozunu bekliyor"
        })

        SequentialAnimation on opacity {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0.2; to: 1; duration: 500; easing: Curves.easeInOut }
            NumberAnimation { to: 0.2; duration: 500; easing: Curves.easeInOut }
        }

        // Apart, so that the words stand still.
        AppText {
            anchors.left: parent.right
            text: ".".repeat(root.dots)
            size: 14
            color: AppColors.brightInk
        }
    }
}
