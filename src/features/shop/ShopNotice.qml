import QtQuick
import Hokm.Widgets

// Stands in the place of goods: there are none, or they could not be fetched.
Column {
    id: root

    property bool failed: true

    signal retried

    spacing: 14

    Paragraph {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        size: 14
        text: root.failed ? Lang.pick({
            fa: "فروشگاه بارگذاری نشد.",
            en: "The shop could not be loaded.",
            ar: "تعذّر تحميل المتجر.",
            tr: "Mağaza yüklenemedi."
        }) : Lang.pick({
            fa: "فعلاً چیزی در این بخش نیست.",
            en: "There is nothing here at the moment.",
            ar: "لا يوجد شيء هنا حالياً.",
            tr: "Şu anda burada bir şey yok."
        })
    }

    BronzeButton {
        objectName: "reloadShop"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.failed
        label: CommonTexts.tryAgain
        onTapped: root.retried()
    }
}
