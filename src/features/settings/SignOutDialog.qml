import QtQuick
import QtQuick.Layouts
import Hokm.Settings
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property SignOutViewModel vm

    sideMargin: 24

    AlertPanel {
        icon: "logout"
        // The dialog's title is shorter than the settings' button.
        title: Lang.pick({ fa: "خروج از حساب", en: "Sign out", ar: "تسجيل الخروج", tr: "Çıkış yap" })
        message: Lang.pick({
            fa: "آیا مطمئنید از حساب خود خروج می‌زنید؟",
            en: "Are you sure you want to sign out?",
            ar: "هل أنت متأكد أنك تريد تسجيل الخروج؟",
            tr: "Çıkış yapmak istediğine emin misin?"
        })

        Rectangle {
            objectName: "unlinkedWarning"
            Layout.fillWidth: true
            visible: !root.vm.recoverable
            implicitHeight: warning.implicitHeight + 26
            radius: 12
            color: AppColors.warningGround
            border.width: 1.5
            border.color: Qt.alpha(AppColors.salmon, 0.55)

            RowLayout {
                id: warning

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                spacing: 10

                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: "warning"
                    size: 22
                    color: AppColors.salmon
                }

                Paragraph {
                    Layout.fillWidth: true
                    size: 13
                    leading: 1.65
                    color: AppColors.salmon
                    text: Lang.pick({
                        fa: "حساب شما با نام کاربری ثبت نشده و قابلیت بازیابی ندارد. آمار و اطلاعات شما کامل از بین می‌رود. لطفاً ابتدا ثبت‌نام کنید.",
                        en: "Your account is not registered with a username and cannot be recovered. All stats and progress will be permanently lost. Please register first.",
                        ar: "حسابك غير مسجّل باسم مستخدم ولا يمكن استعادته. ستضيع كل الإحصاءات والتقدم نهائياً. يرجى التسجيل أولاً.",
                        tr: "Hesabın bir kullanıcı adıyla kayıtlı değil ve kurtarılamaz. Tüm istatistikler ve ilerleme kalıcı olarak kaybolur. Lütfen önce kaydol."
                    })
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: countdown.implicitHeight + 20
            radius: 12
            color: AppColors.noticeGround
            border.color: AppColors.amber

            AppText {
                id: countdown

                objectName: "countdown"
                anchors.centerIn: parent
                text: root.vm.countdown
                size: 14
                color: AppColors.paleGold
            }
        }

        ButtonRow {
            AppButton {
                objectName: "no"
                kind: AppButton.Secondary
                label: CommonTexts.no
                onClicked: root.vm.reject()
            }

            AppButton {
                objectName: "yes"
                opacity: root.vm.secondsLeft > 0 ? 0.35 : 1
                pressedScale: root.vm.secondsLeft > 0 ? 1 : 0.95
                label: CommonTexts.yes
                onClicked: root.vm.confirm()
            }
        }
    }
}
