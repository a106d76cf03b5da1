import QtQuick
import QtQuick.Layouts
import Hokm.Table
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property HokmExitGameViewModel vm

    sideMargin: 56

    AlertPanel {
        objectName: "leaveDialog"
        icon: "logout"
        title: CommonTexts.leaveGame
        message: Lang.pick({
            fa: "مطمئنی می‌خواهی خارج شوی؟",
            en: "Are you sure you want to leave?",
            ar: "هل أنت متأكد أنك تريد المغادرة؟",
            tr: "Oyundan çıkmak istediğine emin misin?"
        })

        Surface {
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            implicitHeight: warning.implicitHeight + 26
            visible: !root.vm.simple
            radius: 12
            fill: AppColors.noticeGround
            stroke: Qt.alpha(AppColors.amber, 0.75)
            strokeWidth: 1.5
            shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.12), 10, 0, 3)]

            Paragraph {
                id: warning

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                horizontalAlignment: Text.AlignHCenter
                size: 13.5
                weight: Font.DemiBold
                leading: 1.7
                color: AppColors.sand
                text: Lang.pick({
                    fa: "هم‌تیمی‌ها و حریفانت روی حضور تو حساب کرده‌اند.\n\nترک مکرر بازی، برخلاف قوانین است و می‌تواند باعث علامت‌گذاری حساب شما به‌عنوان کاربر غیرقابل اعتماد شود.",
                    en: "Your teammates and opponents are counting on you.\n\nLeaving games repeatedly violates the rules and may mark your account as untrustworthy.",
                    ar: "زملاؤك في الفريق وخصومك يعتمدون على حضورك.\n\nمغادرة الألعاب بشكل متكرر مخالف للقوانين وقد يؤدي إلى وضع علامة على حسابك كمستخدم غير موثوق.",
                    tr: "Takım arkadaşların ve rakiplerin senin katılımına güveniyor.\n\nSık sık oyundan ayrılmak kurallara aykırıdır ve hesabının güvenilmez kullanıcı olarak işaretlenmesine yol açabilir."
                })
            }
        }

        GameDelayedConfirmActions {
            delaySeconds: root.vm.simple ? 0 : 5
            onCancelled: root.vm.reject()
            onConfirmed: root.vm.accept()
        }
    }
}
