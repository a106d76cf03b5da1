import QtQuick
import Hokm.Widgets

AuthTextField {
    // Shows the rule, for a password that is being chosen.
    property bool choosing: false

    inputName: "password"
    label: Lang.pick({ en: "Password", tr: "Şifre", fa: "رمز عبور", ar: "كلمة المرور" })
    helpText: !choosing ? "" : Lang.pick({
        fa: "حداقل ۸ کارکتر: شامل حروف ، اعداد و نماد ها ( @, #, $ % )",
        en: "At least 8 characters: letters, numbers, and symbols ( @, #, $ % )",
        ar: "8 رموز على الأقل: حروف وأرقام ورموز ( @, #, $ % )",
        tr: "En az 8 karakter: harfler, rakamlar ve simgeler ( @, #, $ % )"
    })
    password: true
}
