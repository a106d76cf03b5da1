import QtQuick
import Hokm.HallOfFame
import Hokm.Widgets

Rectangle {
    id: root

    required property HallOfFameViewModel vm

    objectName: "hallOfFame"
    color: AppColors.nightGround

    Item {
        anchors.fill: parent
        visible: !root.vm.loading

        HallOfFameGalleryViewport {
            id: gallery

            anchors { fill: parent; topMargin: 88; bottomMargin: 146 }
            vm: root.vm
        }
        HallOfFameAmbientLayer {
            anchors.fill: parent
        }
        HallOfFameCupStrip {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 14 }
            vm: root.vm
        }
    }
    Spinner {
        anchors.centerIn: parent
        width: 36
        height: 36
        visible: root.vm.loading
        color: AppColors.amber
    }
    AppCircularBackButton {
        objectName: "back"
        anchors { left: parent.left; top: parent.top; margins: 12 }
        visible: !closeUp.active
        pressedScale: 0.86
        onTapped: root.vm.back()
    }
    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 56; topMargin: 6 }

        CurrencyIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            kind: CurrencyIcon.Cup
            size: 36
        }
        GoldGradientText {
            anchors.horizontalCenter: parent.horizontalCenter
            // The hall's own title, worded otherwise than the menu's CommonTexts.hallOfFame.
            text: Lang.pick({ fa: "تالار افتخار", en: "Hall of Fame", ar: "قاعة الشرف", tr: "Şöhretler Holü" })
            size: 18
        }
        ScaledText {
            width: parent.width
            text: root.vm.subtitle
            size: 10
            weight: Font.DemiBold
            color: Qt.alpha(AppColors.sand, 0.75)
        }
    }
    Loader {
        id: closeUp

        anchors.fill: parent
        active: root.vm.focused >= 0

        sourceComponent: HallOfFameCupFocusOverlay {
            vm: root.vm
            origin: gallery.pictureRect(root.vm.focused, root)
        }
    }
}
