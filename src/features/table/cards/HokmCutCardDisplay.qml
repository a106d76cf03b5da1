import QtQuick
import Hokm.Widgets

// The card that a table of three sets aside.
Column {
    id: root

    property alias cardId: card.cardId

    spacing: 0.06 * width

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: caption.width + 0.24 * root.width
        height: 0.23 * root.width
        radius: 0.08 * root.width
        color: AppColors.shadowSoft(0.42)
        border { color: AppColors.white(0.18); width: 0.8 }

        ScaledText {
            id: caption

            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width)
            text: Lang.pick({ fa: "کنار گذاشته", en: "Cut aside", ar: "مقصاة جانباً", tr: "Kenara alınan" })
            size: 0.13 * root.width
            weight: Font.ExtraBold
            color: AppColors.white(0.92)
        }
    }

    HokmPlayingCardWidget {
        id: card

        width: root.width
        elevation: 5
    }
}
