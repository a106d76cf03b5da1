import QtQuick
import Hokm.Academy
import Hokm.Widgets

// One step of the learning path: its dot on the rail, and its title.
PressableWidget {
    id: root

    required property int step
    required property string shortTitle
    required property string levelLabel
    required property string minutes
    required property bool done
    required property bool locked
    property bool last: false

    readonly property bool current: !done && !locked

    objectName: "pathNode"
    implicitHeight: last ? 48 : 56
    enabled: !locked
    label: shortTitle
    pressedScale: 0.99

    Rectangle {
        anchors { top: dot.bottom; topMargin: 3; horizontalCenter: dot.horizontalCenter }
        width: 2
        height: root.height - dot.height - 6
        visible: !root.last
        radius: 1
        color: AcademyColors.gold(root.done ? 0.7 : 0.18)
    }

    Rectangle {
        id: dot

        anchors { left: parent.left; leftMargin: 2; verticalCenter: tile.verticalCenter }
        width: 30
        height: 30
        radius: 15
        color: root.done ? AppColors.cream : root.current ? AcademyColors.gold(0.22) : AppColors.shadowSoft(0.25)
        border { width: 1.4; color: root.locked ? AcademyColors.gold(0.18) : AppColors.paleGold }

        Icon {
            anchors.centerIn: parent
            visible: root.done
            name: "check"
            size: 17
            color: AppColors.walnut
        }

        ScaledText {
            anchors.fill: parent
            visible: !root.done
            text: root.step
            color: root.locked ? AcademyColors.faint : AppColors.paleGold
        }
    }

    Rectangle {
        id: tile

        anchors { left: parent.left; leftMargin: 42; right: parent.right }
        height: 48
        radius: 12
        color: AcademyColors.gold(root.current ? 0.14 : 0)
        border.color: AcademyColors.gold(root.current ? 0.5 : 0)

        Column {
            anchors { left: parent.left; right: mark.left; margins: 12; verticalCenter: parent.verticalCenter }

            AppText {
                width: parent.width
                text: root.shortTitle
                size: 13
                color: root.locked ? AcademyColors.faint : root.current ? AppColors.paleGold : AcademyColors.body
            }

            AppText {
                width: parent.width
                text: !root.locked ? `${root.levelLabel} · ${root.minutes}` : Lang.pick({
                    fa: "پس از مرحلهٔ قبل باز می‌شود",
                    en: "Unlocks after the previous step",
                    ar: "يُفتح بعد الخطوة السابقة",
                    tr: "Önceki adımdan sonra açılır"
                })
                size: 10
                weight: Font.Medium
                color: root.locked ? AcademyColors.faint : AcademyColors.secondary
            }
        }

        Icon {
            id: mark

            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            visible: !root.done
            name: root.locked ? "lock" : "play_circle"
            size: root.locked ? 15 : 22
            color: root.locked ? AcademyColors.faint : AppColors.paleGold
        }
    }
}
