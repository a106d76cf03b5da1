import QtQuick
import QtQuick.Layouts
import Hokm.Support
import Hokm.Widgets

// Stands in for a page's content while it loads, or when it could not.
ColumnLayout {
    id: root

    required property SupportPageViewModel vm

    visible: vm.loading || vm.failed
    spacing: 12

    Spinner {
        Layout.alignment: Qt.AlignHCenter
        Layout.margins: 48
        visible: root.vm.loading
        implicitWidth: 36
        implicitHeight: 36
    }

    SupportPlaceholder {
        visible: root.vm.failed
        icon: "cloud_off"
        text: Lang.pick({
            fa: "دریافت اطلاعات پشتیبانی انجام نشد؛ دوباره تلاش کنید.",
            en: "Support information could not be loaded. Please try again.",
            ar: "تعذّر تحميل معلومات الدعم. يرجى المحاولة مرة أخرى.",
            tr: "Destek bilgileri yüklenemedi. Lütfen tekrar dene."
        })
    }

    SupportPrimaryButton {
        objectName: "retry"
        Layout.bottomMargin: 32
        visible: root.vm.failed
        // The help desk words it otherwise than CommonTexts.tryAgain.
        label: Lang.pick({ en: "Try again", tr: "Tekrar dene", fa: "تلاش دوباره", ar: "إعادة المحاولة" })
        onClicked: root.vm.retry()
    }
}
