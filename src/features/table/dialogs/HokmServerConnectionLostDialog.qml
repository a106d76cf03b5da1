import QtQuick
import QtQuick.Layouts
import Hokm.Table
import Hokm.Widgets

ConstrainedDialogChild {
    required property HokmServerConnectionLostViewModel vm

    sideMargin: 56

    AlertPanel {
        objectName: "connectionLostDialog"
        icon: "wifi_off"
        iconColor: AppColors.danger
        ringColor: AppColors.danger
        title: CommonTexts.weakLink
        message: Lang.pick({
            fa: "درحال تلاش مجدد برای اتصال به سرور",
            en: "Trying to reconnect to the server",
            ar: "جاري إعادة محاولة الاتصال بالخادم",
            tr: "Sunucuya yeniden bağlanılıyor"
        })

        Spinner {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 28
            implicitHeight: 28
        }
    }
}
