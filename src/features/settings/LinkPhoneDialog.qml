import QtQuick
import QtQuick.Layouts
import Hokm.Settings
import Hokm.Widgets

ConstrainedDialogChild {
    id: root

    required property LinkPhoneViewModel vm

    readonly property bool codeStep: vm.step === LinkPhoneViewModel.Code

    maxWidth: 318
    sideMargin: 24

    AuthPanel {
        title: root.codeStep ? CommonTexts.verificationCode
            : Lang.pick({ fa: "اتصال شماره موبایل", en: "Link mobile number", ar: "ربط رقم الجوال", tr: "Cep numarasını bağla" })
        subtitle: root.vm.subtitle

        MobileNumberField {
            visible: !root.codeStep
            field: root.vm.phone
            autoFocus: true
            // Unlike the sign-in, a code is only asked for with the button.
        }

        SmsCodeField {
            visible: root.codeStep
            field: root.vm.code
            autoFocus: true
            onSubmitted: root.vm.submit()
        }

        AppButton {
            objectName: "submit"
            Layout.fillWidth: true
            Layout.topMargin: 8
            icon: root.codeStep ? "check" : "sms"
            label: root.codeStep ? Lang.pick({ fa: "اتصال شماره", en: "Link number", ar: "ربط الرقم", tr: "Numarayı bağla" })
                : CommonTexts.sendCode
            busy: root.vm.busy
            onClicked: root.codeStep ? root.vm.submit() : root.vm.requestCode()
        }

        AppButton {
            objectName: "back"
            Layout.fillWidth: true
            kind: AppButton.Secondary
            icon: root.codeStep ? "edit" : ""
            label: root.codeStep ? CommonTexts.editNumber
                : CommonTexts.cancel
            onClicked: root.codeStep ? root.vm.editNumber() : root.vm.reject()
        }
    }
}
