import QtQuick
import Hokm.Widgets

// Dims the gifts, and says why none can be sent.
Rectangle {
    id: root

    property alias reason: body.text

    objectName: "giftQuotaNotice"
    radius: 12
    color: AppColors.shadowSoft(0.62)

    // On whole pixels, where both renderers draw its border alike.
    Rectangle {
        x: 16
        y: Math.round((root.height - height) / 2)
        width: root.width - 32
        height: Math.round(column.height + 32)
        radius: 12
        color: AppColors.shadowSoft(0.72)
        border.color: Qt.alpha(AppColors.paleGold, 0.5)

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 24
            spacing: 8

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "lock_clock"
                size: 32
                color: AppColors.paleGold
            }

            ScaledText {
                width: column.width
                size: 15
                color: AppColors.paleGold
                text: Lang.pick({
                    fa: "سهمیه هدیه تمام شد", en: "Gift limit reached", ar: "انتهى حدّ الهدايا", tr: "Hediye limiti doldu"
                })
            }

            Paragraph {
                id: body

                width: column.width
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
    }
}
