import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

// The end of a lesson: completing it, and the way on.
AcademyPanel {
    id: root

    required property AcademyLessonViewModel vm

    padding: 16
    border.color: AcademyColors.gold(0.55)

    AcademyText {
        visible: !root.vm.completed
        centred: true
        weight: Font.Bold
        text: Lang.pick({
            fa: "به پایان این درس رسیدید.",
            en: "You reached the end of this lesson.",
            ar: "وصلت إلى نهاية هذا الدرس.",
            tr: "Bu dersin sonuna geldin."
        })
    }

    AcademyButton {
        objectName: "completeLesson"
        visible: !root.vm.completed
        icon: "check_circle"
        label: Lang.pick({ en: "Complete lesson", tr: "Dersi tamamla", fa: "تکمیل درس", ar: "إكمال الدرس" })
        onTapped: root.vm.complete()
    }

    ColumnLayout {
        visible: root.vm.completed
        spacing: 10

        AcademyChip {
            Layout.alignment: Qt.AlignHCenter
            icon: "verified"
            text: Lang.pick({ en: "Lesson completed", tr: "Ders tamamlandı", fa: "آموزش تکمیل شد", ar: "اكتمل الدرس" })
            size: 15
            ink: AcademyColors.correct
            color: "transparent"
        }

        XpChip {
            Layout.alignment: Qt.AlignHCenter
            visible: root.vm.earnedXp > 0
            text: `+${root.vm.earnedXp} XP`
        }

        AcademyNote {
            centred: true
            text: root.vm.completedCount
        }

        AcademyTitle {
            visible: root.vm.nextLabel === ""
            centred: true
            size: 13
            text: Lang.pick({
                fa: "شما تمام مسیر آکادمی را کامل کردید!\nبرای دریافت جایزه XP به صفحه آکادمی برگردید.",
                en: "You completed the entire academy path!\nReturn to the academy home to claim your XP reward.",
                ar: "أكملت مسار الأكاديمية بالكامل!\nعد إلى صفحة الأكاديمية لاستلام جائزة XP.",
                tr: "Akademi yolunun tamamını bitirdin!\nXP ödülünü almak için akademi ana sayfasına dön."
            })
        }

        AcademyButton {
            objectName: "nextLesson"
            visible: label !== ""
            icon: "arrow_circle_right"
            label: root.vm.nextLabel
            onTapped: root.vm.openNext()
        }
    }

    AcademyButton {
        objectName: "backToAcademy"
        implicitHeight: 40
        pressedScale: 0.98
        primary: false
        label: Lang.pick({ en: "Back to academy", tr: "Akademiye dön", fa: "بازگشت به آکادمی", ar: "العودة إلى الأكاديمية" })
        onTapped: root.vm.close()
    }
}
