import QtQuick
import QtQuick.Layouts
import Hokm.SignIn
import Hokm.Widgets

Item {
    id: root

    required property PhoneAuthViewModel vm

    readonly property int step: vm.step

    FormBackdrop {}

    ConstrainedDialogChild {
        maxWidth: 318

        AuthPanel {
            title: root.vm.title
            subtitle: root.vm.subtitle

            UsernameField {
                visible: root.step === PhoneAuthViewModel.Credentials
                field: root.vm.username
                choosing: root.vm.registering
                autoFocus: true
                onSubmitted: password.takeFocus()
            }

            PasswordField {
                id: password

                Layout.topMargin: 4
                visible: root.step === PhoneAuthViewModel.Credentials
                field: root.vm.password
                choosing: root.vm.registering
                onSubmitted: root.vm.submit()
            }

            MobileNumberField {
                visible: root.step === PhoneAuthViewModel.Phone
                field: root.vm.phone
                autoFocus: true
                onSubmitted: root.vm.submit()
            }

            SmsCodeField {
                visible: root.step === PhoneAuthViewModel.Otp
                field: root.vm.code
                autoFocus: true
                onSubmitted: root.vm.submit()
            }

            UsernameField {
                Layout.bottomMargin: 4
                visible: root.step === PhoneAuthViewModel.ResetPassword && text !== ""
                text: root.vm.resetUsername
                readOnly: true
            }

            PasswordField {
                visible: root.step === PhoneAuthViewModel.ResetPassword
                label: root.vm.title
                field: root.vm.password
                choosing: true
                autoFocus: true
                onSubmitted: root.vm.submit()
            }

            TextLink {
                objectName: "forgotPassword"
                Layout.fillWidth: true
                visible: label !== ""
                label: root.vm.forgotLabel
                outlined: true
                onTapped: root.vm.forgotPassword()
            }

            AppButton {
                objectName: "submit"
                Layout.fillWidth: true
                Layout.topMargin: 8
                icon: root.vm.submitIcon
                label: root.vm.submitLabel
                busy: root.vm.busy
                onClicked: root.vm.submit()
            }

            AppButton {
                objectName: "oneTimeCode"
                Layout.fillWidth: true
                implicitHeight: 52
                visible: label !== ""
                kind: AppButton.Secondary
                icon: "sms"
                label: root.vm.oneTimeCodeLabel
                fontSize: 12
                onClicked: root.vm.useOneTimeCode()
            }

            AppButton {
                objectName: "back"
                Layout.fillWidth: true
                kind: AppButton.Secondary
                icon: root.step === PhoneAuthViewModel.Otp ? "edit" : "arrow_back"
                label: root.vm.backLabel
                onClicked: root.vm.stepBack()
            }
        }
    }
}
