import QtQuick
import QtQuick.Layouts
import Hokm.HallOfFame
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property HallOfFameAwardViewModel vm

    maxWidth: 318

    BevelPanel {
        spacing: 10

        ScaledText {
            Layout.fillWidth: true
            text: CommonTexts.congratulations
            size: 18
            color: AppColors.paleGold
        }
        Picture {
            Layout.fillWidth: true
            Layout.topMargin: 4
            implicitHeight: 148
            asset: AppAssets.cupImage(root.vm.image)
            radius: 4
            shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.6), 18)]
        }
        ScaledText {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.vm.title
            size: 13
            color: AppColors.sand
        }
        Paragraph {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Lang.pick({
                fa: "تبریک شما با موفقیت به امتیاز رسیده‌اید.",
                en: "Congratulations, you have successfully reached this score.",
                ar: "تهانينا، لقد وصلت إلى هذا الإنجاز بنجاح.",
                tr: "Tebrikler, bu puana başarıyla ulaştınız."
            })
            size: 14
            color: AppColors.white(0.92)
        }
        AppButton {
            objectName: "goToHall"
            Layout.fillWidth: true
            Layout.topMargin: 8
            implicitHeight: 40
            radius: 12
            pressedScale: 0.86
            label: Lang.pick({
                fa: "رفتن به تالار افتخارات",
                en: "Go to the Hall of Fame",
                ar: "الذهاب إلى قاعة الشرف",
                tr: "Onur salonuna git"
            })
            fontSize: 14
            onClicked: root.vm.accept()
        }
    }
}
