import QtQuick
import Hokm.Widgets

Row {
    id: root

    // A SupportTicketStatus; -1 for none.
    required property int status

    readonly property var look: [
        { icon: "hourglass_bottom", color: AppColors.apricot,
          en: "Awaiting reply", tr: "Yanıt bekleniyor", fa: "در انتظار پاسخ", ar: "بانتظار الرد" },
        { icon: "mark_chat_read", color: AppColors.cream,
          en: "Answered", tr: "Yanıtlandı", fa: "پاسخ داده شد", ar: "تم الرد" },
        { icon: "lock_outline", color: AppColors.nameDefault,
          en: "Closed", tr: "Kapandı", fa: "بسته شده", ar: "مغلقة" }
    ][Math.max(0, status)]

    visible: status >= 0
    spacing: 4

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: root.look.icon
        size: 12
        color: root.look.color
    }

    AppText {
        text: Lang.pick(root.look)
        size: 10
        color: root.look.color
    }
}
