import QtQuick
import QtQuick.Layouts
import Hokm.Home
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property HokmOnboardingWelcomeViewModel vm

    maxWidth: 318

    AuthPanel {
        title: CommonTexts.welcome
        subtitle: Lang.pick({
            fa: "آموزش بازی حکم و داستان جذاب پیدایش آن را هر زمان از تنظیمات یا همین‌جا ببینید.",
            en: "Explore the Hokm tutorial and the story of how the game began — from settings or right here.",
            ar: "اطّلع على تعليم الحكم وقصة نشأة اللعبة — من الإعدادات أو من هنا مباشرة.",
            tr: "Hokm eğitimini ve oyunun ortaya çıkış hikâyesini ayarlardan veya buradan inceleyin."
        })

        BronzeButton {
            objectName: "openTutorial"
            Layout.fillWidth: true
            label: CommonTexts.hokmTutorial
            onTapped: root.vm.openTutorial()
        }

        BronzeButton {
            objectName: "openOriginStory"
            Layout.fillWidth: true
            label: CommonTexts.hokmOrigin
            onTapped: root.vm.openOriginStory()
        }

        TextLink {
            objectName: "later"
            Layout.alignment: Qt.AlignHCenter
            label: CommonTexts.later
            onTapped: root.vm.close()
        }
    }
}
