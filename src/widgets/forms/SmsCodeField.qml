import QtQuick
import Hokm.Widgets

AuthTextField {
    inputName: "smsCode"
    label: Lang.pick({ en: "SMS code", tr: "SMS kodu", fa: "کد پیامک", ar: "رمز الرسالة" })
    hint: Lang.pick({ en: "5 digits", tr: "5 rakam", fa: "۵ رقم", ar: "5 أرقام" })
    characters: InputFilter.Digits
    maxLength: 5
}
