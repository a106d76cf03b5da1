import QtQuick
import Hokm.HallOfFame
import Hokm.Widgets

// An earned cup, which comes off the wall to the middle of the screen and goes back when it is closed.
Item {
    id: root

    required property HallOfFameViewModel vm
    // Where its picture hangs.
    required property rect origin
    readonly property rect destination: GalleryWall.focusRect(Qt.size(width, height), vm.focusCup.aspectRatio)
    property real progress
    readonly property real t: Curves.at(Curves.easeInOutCubic, progress)

    component ActionChip: PressableWidget {
        id: chip

        property alias icon: glyph.name

        y: 12
        width: content.width + 28
        height: 36
        visible: opacity > 0
        opacity: Curves.at(Curves.linear, root.t, 0.55, 1)
        pressedScale: 0.86

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: AppColors.shadowSoft(0.55)
            border.color: Qt.alpha(AppColors.amber, 0.6)
        }
        Row {
            id: content

            anchors.centerIn: parent
            spacing: 6

            Icon { id: glyph; size: 18; color: AppColors.paleGold }
            AppText { text: chip.label; weight: Font.Bold; color: AppColors.paleGold }
        }
    }

    function between(from: real, to: real): real {
        return from + (to - from) * t;
    }

    NumberAnimation on progress {
        id: opening

        to: 1
        duration: 720
    }
    NumberAnimation {
        id: closing

        target: root
        property: "progress"
        to: 0
        duration: 720
        onStarted: opening.stop()
        onFinished: root.vm.closeFocus()
    }
    Rectangle {
        anchors.fill: parent
        opacity: 0.9 * root.t
        color: AppColors.veil
    }
    PointerBarrier {}
    Surface {
        objectName: "closeUp"
        x: root.between(root.origin.x, root.destination.x)
        y: root.between(root.origin.y, root.destination.y)
        width: root.destination.width
        height: root.destination.height
        transformOrigin: Item.TopLeft
        scale: root.between(root.origin.width / Math.max(1, width), 1)
        radius: 10
        fill: AppColors.cupCardGold
        shadows: [Paint.shadow(Qt.alpha(AppColors.paleGold, 0.25), 24, 0, 0, 4)]

        HallOfFameCupImage {
            anchors { fill: parent; margins: 3 }
            radius: 8
            imageAsset: root.vm.focusCup.imageAsset
        }
    }
    ScaledText {
        anchors { left: parent.left; right: parent.right; margins: 24 }
        y: root.destination.bottom + 18
        opacity: Curves.at(Curves.linear, root.t, 0.65, 1)
        text: root.vm.focusCup.title
        size: 22
        weight: Font.ExtraBold
        color: AppColors.paleGold
    }
    ActionChip {
        objectName: "closeFocus"
        x: 16
        icon: "close"
        label: CommonTexts.close
        onTapped: closing.start()
    }
    ActionChip {
        objectName: "cupGuide"
        x: root.width - width - 16
        icon: "import_contacts"
        label: Lang.pick({ fa: "راهنما", en: "Guide", ar: "دليل", tr: "Rehber" })
        onTapped: root.vm.showGuide(root.vm.focused)
    }
}
