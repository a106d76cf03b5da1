import QtQuick
import Hokm.Widgets

// One table of the picker: a veil and a lock when it is not the player's, a check when it is the one chosen.
PressableWidget {
    id: root

    required property string tableAsset
    required property bool unlocked
    required property bool selected

    label: CommonTexts.gameTable

    Surface {
        anchors.fill: parent
        radius: 14
        fill: Paint.vertical([Qt.alpha(AppColors.umber, 0.92), Qt.alpha(AppColors.darkBronze, 0.85)])
        stroke: root.selected ? AppDecorations.goldSweep : Qt.alpha(AppColors.amber, 0.35)
        strokeWidth: root.selected ? 2.6 : 1
    }

    PeriodTableRotatedImage {
        anchors { fill: parent; margins: 8 }
        asset: root.tableAsset
        fit: Picture.Contain
    }

    Rectangle {
        anchors { fill: parent; margins: 2 }
        visible: !root.unlocked
        radius: 12
        color: AppColors.shadowSoft(0.38)

        Icon {
            anchors.centerIn: parent
            name: "lock"
            size: 30
            color: AppColors.paleGold
        }
    }

    Rectangle {
        x: 8
        y: 8
        width: 22
        height: 22
        radius: 11
        visible: root.selected
        color: AppColors.amber

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 16
            color: AppColors.umber
        }
    }
}
