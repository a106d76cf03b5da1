import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A labelled field of an account form, with its help and error lines. Its text runs left to right in every language.
ColumnLayout {
    id: root

    // Gives the text and the error, and takes the edits.
    property FormField field
    property alias label: caption.text
    property alias text: input.text
    property alias hint: input.hint
    property alias helpText: help.text
    property alias error: failure.text
    property alias characters: input.characters
    property alias maxLength: input.maxLength
    property alias readOnly: input.readOnly
    property alias inputName: input.objectName
    // A password is hidden until the player clicks the eye.
    property bool password: false
    // Takes the keyboard when it appears.
    property bool autoFocus: false

    signal submitted

    function takeFocus() {
        input.forceActiveFocus();
    }

    Layout.fillWidth: true
    spacing: 6

    onVisibleChanged: if (visible && autoFocus) takeFocus()
    Component.onCompleted: input.focus = visible && autoFocus

    AppText {
        id: caption

        Layout.fillWidth: true
        color: AppColors.paleGold
    }

    AppTextField {
        id: input

        property bool revealed: false

        Layout.fillWidth: true
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        text: root.field ? root.field.text : ""
        label: root.label
        alignment: TextInput.AlignHCenter
        obscure: root.password && !revealed
        invalid: root.error !== ""
        font.letterSpacing: obscure ? 2 : 1.2
        onEdited: text => root.field.edit(text)
        onSubmitted: root.submitted()
        onVisibleChanged: revealed = false

        PressableWidget {
            objectName: "revealPassword"
            width: 32
            height: 32
            visible: root.password
            label: Lang.pick({ en: "Show password", tr: "Şifreyi göster", fa: "نمایش رمز عبور", ar: "إظهار كلمة المرور" })
            onTapped: input.revealed = !input.revealed

            Icon {
                anchors.centerIn: parent
                name: input.revealed ? "visibility" : "visibility_off"
                color: AppColors.sand
            }
        }
    }

    Paragraph {
        id: help

        Layout.fillWidth: true
        visible: text.trim() !== ""
        size: 12
        leading: 1.4
        color: AppColors.white(0.66)
    }

    FormError {
        id: failure

        text: root.field ? root.field.error : ""
    }
}
