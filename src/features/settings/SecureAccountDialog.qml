import QtQuick
import QtQuick.Layouts
import Hokm.Settings
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property SecureAccountViewModel vm

    maxWidth: 318
    sideMargin: 16

    BevelPanel {
        sidePadding: 16
        bottomPadding: 16
        spacing: 8

        SecureAccountCopy {
            alignment: Text.AlignHCenter
            headingSize: 18
            size: 13
        }

        AppButton {
            objectName: "registerPhone"
            Layout.fillWidth: true
            Layout.topMargin: 10
            implicitHeight: 40
            maxLines: 2
            icon: "smartphone"
            label: CommonTexts.registerMobile
            onClicked: root.vm.accept()
        }

        TextLink {
            objectName: "later"
            Layout.fillWidth: true
            label: CommonTexts.later
            onTapped: root.vm.reject()
        }
    }
}
