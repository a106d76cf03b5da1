import QtQuick
import Hokm.Widgets

// The toast, the banner and the snack bar, over every page and dialog.
Item {
    ToastViewModel {
        id: vm

        onToastStarted: toast.enter()
    }

    ToastCard {
        objectName: "banner"
        z: vm.bannerOnTop ? 1 : 0
        content: vm.banner
        passing: false
        onVisibleChanged: if (visible) enter()
        Component.onCompleted: if (visible) enter()
    }

    ToastCard {
        id: toast

        objectName: "toast"
        content: vm.toast
        // Built after the first frame, the layer may come while a toast is up.
        Component.onCompleted: if (visible) enter()

        NumberAnimation {
            running: vm.toastLeaving
            target: toast
            property: "presence"
            to: 0
            duration: vm.exitDuration
            onStarted: toast.stopEntering()
        }

        PointerBarrier {}

        DragHandler {
            // A drag follows the one axis on which it started.
            property bool sideways: false

            enabled: !vm.toastLeaving
            target: null
            onTranslationChanged: if (active) toast.shift = sideways ? Qt.point(translation.x, 0) : Qt.point(0, translation.y)
            onActiveChanged: {
                if (active)
                    sideways = Math.abs(centroid.scenePosition.x - centroid.scenePressPosition.x)
                        > Math.abs(centroid.scenePosition.y - centroid.scenePressPosition.y);
                else if (!vm.releaseDrag(toast.shift, centroid.velocity.length()))
                    toast.shift = Qt.point(0, 0);
            }
        }
    }

    Rectangle {
        objectName: "snackBar"
        anchors { bottom: parent.bottom; bottomMargin: 20; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 28, address.implicitWidth + 38)
        height: 44
        visible: vm.snackBar !== ""
        radius: 10
        color: AppColors.umber
        border.color: Qt.alpha(AppColors.apricot, 0.6)

        TextInput {
            id: address

            anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
            text: vm.snackBar
            readOnly: true
            selectByMouse: true
            clip: true
            color: AppColors.cream
            selectionColor: AppColors.honey
            font { family: AppFonts.text; pixelSize: 13 }
            verticalAlignment: TextInput.AlignVCenter
        }
    }
}
