import QtQuick
import Hokm.System
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property DesktopExitAppViewModel vm

    AlertPanel {
        icon: "power_settings_new"
        title: CommonTexts.closeGame
        message: Lang.pick({
            fa: "آیا مطمئنید می‌خواهید بازی را ببندید؟",
            en: "Are you sure you want to close the game?",
            ar: "هل أنت متأكد أنك تريد إغلاق اللعبة؟",
            tr: "Oyunu kapatmak istediğine emin misin?"
        })

        ButtonRow {
            AppButton {
                objectName: "no"
                kind: AppButton.Secondary
                label: CommonTexts.no
                onClicked: root.vm.reject()
            }

            AppButton {
                objectName: "yes"
                label: CommonTexts.yes
                onClicked: root.vm.accept()
            }
        }
    }
}
