import QtQuick
import Hokm.Widgets

// Covers the game buttons while the player is in a game elsewhere.
PressableWidget {
    id: root

    required property real unit

    objectName: "activeGameLock"
    label: Lang.pick({ en: "Active game", tr: "Aktif oyun", fa: "بازی فعال", ar: "لعبة نشطة" })
    pressedScale: 1

    Rectangle {
        anchors.fill: parent
        radius: 14 * root.unit
        color: AppColors.shadowSoft(0.74)
        border.color: Qt.alpha(AppColors.amber, 0.7)
    }

    Column {
        anchors.centerIn: parent
        width: root.width - 32 * root.unit
        spacing: 7 * root.unit

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "phonelink_lock"
            size: 28 * root.unit
            color: AppColors.paleGold
        }

        ScaledText {
            width: parent.width
            text: root.label
            size: 16 * root.unit
            weight: Font.ExtraBold
            color: AppColors.paleGold
        }

        Paragraph {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: CommonTexts.activeGame
            size: 13 * root.unit
            leading: 1.4
        }
    }
}
