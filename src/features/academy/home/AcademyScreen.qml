import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

PanelPage {
    id: root

    required property AcademyViewModel vm

    objectName: "academy"
    title: Lang.pick({ en: "Hokm Academy", tr: "Hokm Akademisi", fa: "آکادمی حکم", ar: "أكاديمية الحكم" })
    spacing: 10

    AcademyHero { vm: root.vm }

    AcademyPanel {
        spacing: 0

        AcademyTitle {
            text: Lang.pick({ en: "Path to mastery", tr: "Ustalık yolu", fa: "مسیر استادی", ar: "طريق الإتقان" })
        }

        AcademyNote {
            Layout.bottomMargin: 10
            text: Lang.pick({
                fa: "قدم‌به‌قدم پیش بروید؛ هر درس پس از درس قبلی باز می‌شود.",
                en: "Move step by step; each lesson unlocks after the previous one.",
                ar: "تقدّم خطوة بخطوة؛ يُفتح كل درس بعد الذي قبله.",
                tr: "Adım adım ilerle; her ders bir öncekinden sonra açılır."
            })
        }

        Repeater {
            id: path

            model: root.vm.path

            PathNode {
                Layout.fillWidth: true
                last: step === path.count
                onTapped: root.vm.openLesson(step)
            }
        }
    }

    AcademyPanel {
        visible: root.vm.currentTitle !== ""
        border.color: AcademyColors.gold(0.5)

        IconLine {
            icon: "auto_awesome"
            text: Lang.pick({ en: "Recommended for you", tr: "Sana önerilen", fa: "پیشنهاد برای شما", ar: "مقترح لك" })
        }

        AcademyText { text: root.vm.recommendation }

        AcademyButton {
            icon: "chevron_right"
            label: Lang.pick({ en: "Start lesson", tr: "Derse başla", fa: "شروع درس", ar: "ابدأ الدرس" })
            onTapped: root.vm.openCurrentLesson()
        }
    }

    AcademyTitle {
        text: Lang.pick({ en: "Topics", tr: "Konular", fa: "موضوع‌ها", ar: "المواضيع" })
    }

    CategorySelector { vm: root.vm }

    Repeater {
        model: root.vm.lessons

        LessonCard {
            Layout.fillWidth: true
            onTapped: root.vm.openLesson(step)
        }
    }
}
