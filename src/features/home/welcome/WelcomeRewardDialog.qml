import QtQuick
import QtQuick.Layouts
import Hokm.Home
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property WelcomeRewardViewModel vm

    component GiftIcon: Icon {
        name: "card_giftcard"
        size: 16
        color: AppColors.vipGold
    }

    component RewardRow: Row {
        property alias asset: picture.asset
        property alias text: caption.text

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Picture {
            id: picture

            width: 20
            height: 20
        }

        AppText {
            id: caption

            size: 13.5
            weight: Font.ExtraBold
            color: AppColors.paleGold
        }
    }

    maxWidth: 318

    BevelPanel {
        spacing: 14

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            GiftIcon {}

            PaintedText {
                Layout.maximumWidth: 230
                text: Lang.pick({ en: "Welcome Pack", tr: "Hoş geldin paketi", fa: "بسته خوش‌آمدگویی", ar: "حزمة الترحيب" })
                size: 21
                fill: Paint.vertical([AppColors.cream, AppColors.vipGold, AppColors.amber])
            }

            GiftIcon {}
        }

        ScaledText {
            Layout.fillWidth: true
            Layout.topMargin: -8
            text: Lang.pick({
                fa: "هدیه شروع بازی",
                en: "Your starter gift to begin playing",
                ar: "هديتك للبدء في اللعب",
                tr: "Oyuna başlamak için hediyen"
            })
            weight: Font.Medium
            color: AppColors.white(0.72)
        }

        Surface {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 64
            implicitHeight: 64
            shape: Outline.Oval
            fill: Paint.radial(Qt.point(0.5, 0.5), 0.5, [AppColors.bronze, AppColors.umber])
            stroke: AppColors.vipGold
            strokeWidth: 2
            shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.55), 16)]

            GiftIcon {
                anchors.centerIn: parent
                size: 32
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: rewards.height + 24
            radius: 10
            color: AppColors.shadowSoft(0.28)
            border.color: Qt.alpha(AppColors.amber, 0.5)

            Column {
                id: rewards

                anchors.centerIn: parent
                width: parent.width
                spacing: 8

                RewardRow { asset: "assets/images/icons/coin.png"; text: root.vm.coins }
                RewardRow { asset: "assets/images/icons/as.png"; text: root.vm.giftTickets }
                RewardRow { asset: AppAssets.vipBadge(true, Lang.code); text: root.vm.vipDays }
            }
        }

        Paragraph {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Lang.pick({
                fa: "این بسته هدیه مخصوص شروع بازی شماست. همین حالا دریافت کنید!",
                en: "This welcome pack is your starter gift. Claim it now and start playing!",
                ar: "حزمة الترحيب هذه هديتك للبداية. استلمها الآن وابدأ اللعب!",
                tr: "Bu hoş geldin paketi başlangıç hediyendir. Şimdi al ve oynamaya başla!"
            })
            color: AppColors.white(0.9)
        }

        BronzeButton {
            objectName: "claimGift"
            Layout.fillWidth: true
            label: Lang.pick({ en: "Claim Gift", tr: "Hediyeyi al", fa: "دریافت هدیه", ar: "استلام الهدية" })
            onTapped: root.vm.close()
        }
    }
}
