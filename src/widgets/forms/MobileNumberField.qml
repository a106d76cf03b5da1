import QtQuick
import Hokm.Widgets

AuthTextField {
    inputName: "mobileNumber"
    label: Lang.pick({ en: "Mobile number", tr: "Cep telefonu", fa: "شماره موبایل", ar: "رقم الجوال" })
    hint: Lang.code === "fa" ? "۰۹xxxxxxxxx" : "09xxxxxxxxx"
    characters: InputFilter.Digits
    maxLength: 11
}
