import QtQuick
import Hokm.Matching
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property MatchingFailedViewModel vm

    maxWidth: 340

    AlertPanel {
        icon: "error_outline"
        title: root.vm.title
        message: root.vm.message

        ButtonRow {
            AppButton {
                objectName: "exit"
                kind: AppButton.Secondary
                label: CommonTexts.exit
                onClicked: root.vm.reject()
            }

            AppButton {
                objectName: "tryAgain"
                label: CommonTexts.tryAgain
                onClicked: root.vm.accept()
            }
        }
    }
}
