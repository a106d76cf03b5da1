import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// What the rewarded video promises.
ColumnLayout {
    id: root

    required property bool offersCoins

    component GoldPhrase: PaintedText {
        size: 18
        fill: Paint.vertical([AppColors.cream, AppColors.honey, AppColors.amber])
    }

    component FadingLine: Surface {
        Layout.fillWidth: true
        implicitHeight: 1
        fill: Paint.horizontal([Qt.alpha(AppColors.honey, 0), Qt.alpha(AppColors.honey, 0.2), Qt.alpha(AppColors.amber, 0.55)])
    }

    spacing: 8

    Paragraph {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Lang.pick({
            fa: "🎬 یک ویدیوی کوتاه ببین؛ تا در صورت برنده شدن",
            en: "Watch a short 🎬 video — if you win:",
            ar: "شاهد 🎬 فيديو قصيراً — عند الفوز:",
            tr: "Kısa bir 🎬 video izle — kazanırsan:"
        })
        size: 13.5
        weight: Font.Bold
        leading: 1.5
        color: AppColors.white(0.94)
    }

    RowLayout {
        objectName: "coinReward"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 2
        visible: root.offersCoins
        spacing: 5

        GoldPhrase { text: "100" }
        CurrencyIcon { size: 20 }
        // A word within the sentence, not the shop's tab.
        GoldPhrase { text: Lang.pick({ fa: "سکه", en: "coins", ar: "عملة", tr: "jeton" }) }
    }

    GoldPhrase {
        Layout.fillWidth: true
        text: Lang.pick({ fa: "۲ برابر کاپ بیشتر بگیری", en: "double cups", ar: "ضعف الكؤوس", tr: "iki kat kupa kazan" })
        size: 16.5
    }

    RowLayout {
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        LayoutMirroring.enabled: false
        spacing: 10

        FadingLine {}

        Surface {
            implicitWidth: 5
            implicitHeight: 5
            shape: Outline.Oval
            fill: Qt.alpha(AppColors.paleGold, 0.85)
            shadows: [Paint.shadow(Qt.alpha(AppColors.honey, 0.35), 4)]
        }

        FadingLine { rotation: 180 }
    }

    Paragraph {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Lang.pick({
            fa: "سریع‌تر تالار افتخار را فتح کن و جایگاهت را در جمع ولتوران حکم به دست آور. 👑",
            en: "Reach the Hall of Fame faster and claim your place among the morvaks of Hokm. 👑",
            ar: "احجز مكانك بين فرتان الحكم بسرعة أكبر. 👑",
            tr: "Şöhretler Holü'ne daha hızlı ulaş ve Hokm karvinleri arasında yerini al. 👑"
        })
        size: 12
        weight: Font.DemiBold
        color: AppColors.white(0.78)
    }
}
