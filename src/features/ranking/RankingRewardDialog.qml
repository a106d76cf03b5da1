import QtQuick
import QtQuick.Layouts
import Hokm.Ranking
import Hokm.Widgets

Item {
    id: root

    required property RankingRewardViewModel vm

    component Line: ScaledText {
        Layout.fillWidth: true
        color: AppColors.paleGold
    }

    ConstrainedDialogChild {
        maxWidth: 318

        BevelPanel {
            spacing: 8

            Line { text: CommonTexts.congratulations; size: 18 }
            Line { text: root.vm.place; size: 20; color: AppColors.brightInk }
            Line { text: root.vm.period; size: 13; weight: Font.Bold; color: AppColors.sand }
            CurrencyIcon {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                kind: root.vm.paysCoins ? CurrencyIcon.Coin : CurrencyIcon.Cup
                size: 52
                shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.7), 18)]
            }
            Line { text: Lang.number(root.vm.prize); size: 32 }
            Line { Layout.topMargin: -8; text: root.vm.unit; size: 14; weight: Font.ExtraBold; color: AppColors.sand }
            AppButton {
                objectName: "rewardGotIt"
                Layout.fillWidth: true
                Layout.topMargin: 10
                implicitHeight: 40
                // A prize is acknowledged in words of its own, as a match result is, not CommonTexts.gotIt.
                label: Lang.pick({ fa: "فهمیدم", en: "Got it", ar: "حسناً", tr: "Tamam" })
                onClicked: root.vm.accept()
            }
        }
    }
    GameEndWinConfetti {
        anchors.fill: parent
    }
}
