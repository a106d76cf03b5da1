import QtQuick
import Hokm.Academy
import Hokm.Widgets

Column {
    id: root

    // A TableSeatCard; nothing is drawn without one.
    required property var seat

    objectName: "tableSeat_" + (seat?.position ?? "")
    visible: seat !== undefined
    spacing: 6

    HokmPlayingCardWidget {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 44
        cardId: root.seat?.cardId ?? ""
        highlighted: showsFace && root.seat.highlighted
        elevation: 3
        useSelectedDeck: false
        tint: showsFace ? "transparent" : AppColors.shadowSoft(0.45)

        ScaledText {
            anchors.fill: parent
            visible: !root.seat?.cardId
            text: "؟"
            size: 18
            color: AppColors.paleGold
        }
    }

    AcademyChip {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.seat?.label ?? ""
        ink: root.seat?.highlighted ? AppColors.paleGold : AcademyColors.secondary
        color: AppColors.shadowSoft(0.35)
    }
}
