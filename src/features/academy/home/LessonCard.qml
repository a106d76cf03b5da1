import QtQuick
import Hokm.Academy
import Hokm.Widgets

PressableWidget {
    id: root

    required property int step
    required property string title
    required property string subtitle
    required property string heroCardId
    required property int level
    required property string levelLabel
    required property string minutes
    required property bool done
    required property bool locked
    required property bool bookmarked
    required property real progress

    readonly property bool begun: !done && !locked && progress > 0
    readonly property var status: [
        { icon: "check_circle", ink: AcademyColors.correct, en: "Completed", tr: "Tamamlandı", fa: "تکمیل‌شده", ar: "مكتمل" },
        { icon: "lock", ink: AcademyColors.faint, en: "Locked", tr: "Kilitli", fa: "قفل", ar: "مقفل" },
        { icon: "", ink: AppColors.paleGold, en: "In progress", tr: "Devam ediyor", fa: "در حال مطالعه", ar: "قيد القراءة" },
        { icon: "", ink: AcademyColors.secondary, en: "Not started", tr: "Başlanmadı", fa: "شروع‌نشده", ar: "لم يبدأ" }
    ][done ? 0 : locked ? 1 : begun ? 2 : 3]

    objectName: "lessonCard"
    implicitHeight: 96
    opacity: locked ? 0.55 : 1
    label: title
    pressedScale: 0.985

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: AppColors.shadowSoft(0.16)
        border.color: AcademyColors.gold(0.38)
    }

    Rectangle {
        id: thumbnail

        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 56
        height: 66
        radius: 12
        color: AppColors.umber
        border.color: AcademyColors.gold(0.3)

        HokmPlayingCardWidget {
            anchors.centerIn: parent
            width: 34
            rotation: -6.9
            cardId: root.heroCardId
            faceUp: !root.locked
            elevation: 3
            useSelectedDeck: false
        }
    }

    Item {
        anchors { left: thumbnail.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 12 }

        AppText {
            width: parent.width
            text: root.title
            size: 13
            elide: Text.ElideRight
            color: AppColors.paleGold
        }

        Icon {
            anchors.right: parent.right
            visible: root.bookmarked
            name: "bookmark"
            size: 16
            color: AppColors.paleGold
        }

        AppText {
            y: 22
            width: parent.width
            text: root.subtitle
            size: 11
            weight: Font.Medium
            elide: Text.ElideRight
            color: AcademyColors.secondary
        }

        Row {
            anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 4 }
            spacing: 6

            AcademyChip { text: root.levelLabel; ink: AcademyColors.levels[root.level] }
            AcademyChip { text: root.minutes; icon: "schedule" }
        }

        AcademyChip {
            anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 4 }
            icon: root.status.icon
            text: Lang.pick(root.status)
            ink: root.status.ink
            color: "transparent"
        }

        ProgressBar {
            anchors { left: parent.left; right: parent.right; top: parent.bottom }
            height: 3.5
            visible: root.begun
            fraction: root.progress
            color: AppColors.shadowSoft(0.3)
            valueColor: AppColors.amber
        }
    }
}
