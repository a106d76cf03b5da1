import QtQuick
import QtQuick.Layouts
import Hokm.Shop
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property VipSubscriptionViewModel vm

    readonly property bool active: vm.timeLeft !== ""

    component Benefit: RowLayout {
        property alias icon: glyph.name
        property alias text: caption.text

        Layout.leftMargin: 8
        spacing: 10

        Icon {
            id: glyph

            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 4
            size: 18
            color: AppColors.vipGold
        }

        Paragraph {
            id: caption

            Layout.fillWidth: true
            color: AppColors.white(0.9)
        }
    }

    objectName: "vipDialog"
    wide: true

    BevelPanel {
        spacing: 8

        Picture {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 88
            implicitHeight: 88
            asset: AppAssets.vipBadge(root.active, Lang.code)
        }

        GoldGradientText {
            Layout.fillWidth: true
            size: 21
            text: CommonTexts.vipSubscription
        }

        ScaledText {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            size: 13
            weight: Font.Bold
            color: root.active ? AppColors.success : AppColors.white(0.7)
            text: root.vm.timeLeft || Lang.pick({
                fa: "اشتراک فعالی ندارید",
                en: "You have no active subscription",
                ar: "ليس لديك اشتراك نشط",
                tr: "Etkin aboneliğin yok"
            })
        }

        Benefit {
            icon: "group_add"
            text: Lang.pick({ en: "Host private tables", tr: "Özel masalar kur", fa: "ساخت میزهای خصوصی", ar: "إنشاء طاولات خاصة" })
        }

        Benefit {
            icon: "card_giftcard"
            text: Lang.pick({
                fa: "ارسال رایگان هدیه سر میز",
                en: "Send gifts at the table for free",
                ar: "إرسال الهدايا على الطاولة مجاناً",
                tr: "Masada ücretsiz hediye gönder"
            })
        }

        Benefit {
            icon: "music_note"
            text: Lang.pick({
                fa: "پیام‌ها و شکلک‌های بیشتر و همه موسیقی‌ها",
                en: "More messages and emoji, and every music track",
                ar: "رسائل ورموز أكثر وكل المقاطع الموسيقية",
                tr: "Daha çok mesaj ve emoji, tüm müzikler"
            })
        }

        Benefit {
            icon: "star"
            text: Lang.pick({ en: "A golden name and frame", tr: "Altın isim ve çerçeve", fa: "نام و قاب طلایی", ar: "اسم وإطار ذهبيان" })
        }

        // A layout, not a ButtonRow: that one would count the repeater as a plan and leave its share empty.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 10

            Repeater {
                id: plans

                model: root.vm.plans

                ShopTile {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 150
                    onTapped: root.vm.choose(goodId)
                }
            }
        }

        Spinner {
            Layout.alignment: Qt.AlignHCenter
            visible: plans.count === 0 && root.vm.loading
        }

        ShopNotice {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: plans.count === 0 && !root.vm.loading
            onRetried: root.vm.reload()
        }

        TextLink {
            objectName: "closeVip"
            Layout.alignment: Qt.AlignHCenter
            label: CommonTexts.close
            onTapped: root.vm.close()
        }
    }
}
