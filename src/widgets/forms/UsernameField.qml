import QtQuick
import Hokm.Widgets

AuthTextField {
    // Shows the rule, for a username that is being chosen.
    property bool choosing: false

    inputName: "username"
    label: Lang.pick({ en: "Username", tr: "Kullanıcı adı", fa: "نام کاربری", ar: "اسم المستخدم" })
    helpText: !choosing ? "" : Lang.pick({
        fa: "حداقل ۳ حرف حداکثر ۲۰ حرف، اختیاری: ( اعداد و _ )",
        en: "At least 3 and at most 20 letters, optional: ( numbers and _ )",
        ar: "من 3 أحرف إلى 20 حرفاً، اختياري: ( الأرقام و _ )",
        tr: "En az 3, en çok 20 harf; isteğe bağlı: ( rakamlar ve _ )"
    })
    characters: InputFilter.Username
    maxLength: 20
}
