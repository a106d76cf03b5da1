import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

// The player's standing, and the one thing to do next: go on, or claim the reward.
AcademyPanel {
    id: root

    required property AcademyViewModel vm

    readonly property bool finished: vm.currentTitle === ""

    component StatusBlock: Column {
        id: block

        property alias label: name.text
        property alias value: figure.text

        spacing: 4

        ScaledText { id: name; width: block.width; size: 10; weight: Font.Medium; color: AcademyColors.secondary }
        ScaledText { id: figure; width: block.width; size: 13; color: AppColors.paleGold }
    }

    spacing: 12

    RowLayout {
        spacing: 10

        AcademyText {
            text: Lang.pick({
                fa: "از قوانین پایه تا تکنیک‌های حرفه‌ای حکم",
                en: "From basic rules to professional Hokm techniques",
                ar: "من القواعد الأساسية إلى تقنيات الحكم الاحترافية",
                tr: "Temel kurallardan profesyonel Hokm tekniklerine"
            })
        }

        XpChip { text: `${root.vm.xp} XP` }
    }

    ButtonRow {
        StatusBlock {
            label: Lang.pick({ en: "Current level", tr: "Mevcut seviye", fa: "سطح فعلی", ar: "المستوى الحالي" })
            value: root.vm.playerLevel
        }

        StatusBlock {
            label: Lang.pick({ en: "Learning progress", tr: "Öğrenme ilerlemesi", fa: "پیشرفت یادگیری", ar: "تقدم التعلم" })
            value: root.vm.percent
        }

        StatusBlock {
            label: Lang.pick({ en: "Lessons completed", tr: "Tamamlanan dersler", fa: "درس‌های تکمیل‌شده", ar: "الدروس المكتملة" })
            value: root.vm.completedCount
        }
    }

    ProgressBar {
        Layout.fillWidth: true
        fraction: root.vm.progress
        color: AppColors.shadowSoft(0.35)
        valueColor: AppColors.amber
    }

    PressableWidget {
        id: resume

        objectName: "continueLearning"
        Layout.fillWidth: true
        implicitHeight: 56
        visible: !root.finished
        label: Lang.pick({ en: "Continue learning", tr: "Öğrenmeye devam et", fa: "ادامه یادگیری", ar: "تابع التعلم" })
        pressedScale: 0.98
        onTapped: root.vm.openCurrentLesson()

        ToggleSurface {
            anchors.fill: parent
            radius: 12
            selected: true
        }

        RowLayout {
            anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
            spacing: 10

            Icon { name: "play_circle"; size: 26 }

            Column {
                Layout.fillWidth: true

                AppText { width: parent.width; text: resume.label; size: 10; color: AcademyColors.secondary }
                AppText { width: parent.width; text: root.vm.currentTitle; size: 13; elide: Text.ElideRight }
            }

            Icon { name: "chevron_right"; directional: true }
        }
    }

    ClaimRewardButton {
        visible: root.finished && !root.vm.rewardClaimed
        label: root.vm.rewardLabel
        busy: root.vm.claiming
        onTapped: root.vm.claim()
    }

    GoldChip {
        Layout.fillWidth: true
        visible: root.finished && root.vm.rewardClaimed
        icon: "verified"
        text: root.vm.rewardLabel
        ink: AcademyColors.correct
        size: 13
        padding: 22
        radius: 12
    }
}
