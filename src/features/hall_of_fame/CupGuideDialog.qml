import QtQuick
import QtQuick.Layouts
import Hokm.HallOfFame
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property CupGuideViewModel vm

    sideMargin: 24

    AlertPanel {
        icon: root.vm.unlocked ? "star" : "lock"
        title: root.vm.unlocked ? Lang.pick({
            fa: "چرا این اثر دریافت شد؟",
            en: "Why was this earned?",
            ar: "لماذا حصلت على هذا؟",
            tr: "Bu neden kazanıldı?"
        }) : Lang.pick({
            fa: "چطور این اثر باز شود؟",
            en: "How do you unlock this?",
            ar: "كيف تفتح هذا؟",
            tr: "Bunu nasıl açarsın?"
        })
        message: root.vm.guide

        ScaledText {
            Layout.fillWidth: true
            Layout.topMargin: -6
            visible: text !== ""
            text: root.vm.earned
            weight: Font.DemiBold
            color: AppColors.honey
        }
        AppButton {
            objectName: "closeGuide"
            Layout.fillWidth: true
            kind: AppButton.Secondary
            label: CommonTexts.close
            onClicked: root.vm.close()
        }
    }
}
