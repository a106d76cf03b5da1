import QtQuick
import Hokm.PrivateTables
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property TableDeleteConfirmViewModel vm

    sideMargin: 48

    AlertPanel {
        objectName: "tableDeleteDialog"
        icon: "delete_outline"
        iconColor: AppColors.alertLight
        ringColor: AppColors.alert
        title: CommonTexts.deleteTable
        message: Lang.pick({
            fa: "آیا می‌خواهید میز را حذف کنید؟",
            en: "Do you want to delete the table?",
            ar: "هل تريد حذف الطاولة؟",
            tr: "Masayı silmek istiyor musunuz?"
        })

        GameDelayedConfirmActions {
            delaySeconds: 5
            onCancelled: root.vm.reject()
            onConfirmed: root.vm.accept()
        }
    }
}
