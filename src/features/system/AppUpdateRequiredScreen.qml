import QtQuick
import Hokm.System
import Hokm.Widgets

GateScreen {
    readonly property AppUpdateViewModel vm: AppUpdateViewModel {}

    objectName: "updateRequired"
    icon: "system_update"
    title: Lang.pick({
        fa: "نسخه جدید در دسترس است",
        en: "Update required",
        ar: "التحديث مطلوب",
        tr: "Güncelleme gerekli"
    })
    message: vm.message
    detail: vm.versionLine
    actionLabel: vm.buttonLabel
    onActionClicked: vm.openStore()
}
