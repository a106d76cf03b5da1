import QtQuick
import Hokm.Widgets

// Takes the place of the form for a player who is in a union already.
Item {
    id: root

    required property var card

    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 12

        UnionLogoBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            logoId: root.card.logoId
            flagId: root.card.flagId
            size: Metrics.breakpoints.isLandscape ? 80 : 96
        }
        Paragraph {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Lang.pick({
                fa: "شما درحال حاضر عضو اتحاد (%1) هستید",
                en: "You are currently a member of union (%1)",
                ar: "أنت حالياً عضو في اتحاد (%1)",
                tr: "Şu anda (%1) birliğinin üyesisin"
            // Isolated, so that a name of the other direction keeps the order of its digits and signs.
            }).arg("\u2068" + root.card.name + "\u2069")
            size: 15
            weight: Font.Bold
            color: AppColors.paleGold
        }
        Paragraph {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Lang.pick({
                fa: "برای ساخت اتحاد ابتدا باید از اتحاد فعلی خارج شوید",
                en: "To create a union, you must first leave your current union",
                ar: "لإنشاء اتحاد، يجب عليك أولاً مغادرة اتحادك الحالي",
                tr: "Birlik kurmak için önce mevcut birliğinden ayrılmalısın"
            })
            color: AppColors.sand
        }
    }
}
