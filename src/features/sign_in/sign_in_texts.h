// The texts of the sign-in screens that depend on the mode or the step.
#pragma once

#include "core/text/localized_text.h"

namespace SignInTexts {

// Supplies the sign-in view models with their wording, each text a compile-time constant in four
// languages that is called like a function to get the string. This one answers dailyLimitReached.
// Its limits are written into the sentences, so a new limit means editing all four.
inline constexpr LocalizedText guestLimit{
    .fa =
        "در هر دستگاه حداکثر ۲ اکانت مهمان و فقط ۲ بار در هفته می‌توان ساخت. لطفاً ثبت‌نام کنید یا حساب خود را بازیابی کنید.",
    .en =
        "Each device can create at most 2 guest accounts, and only twice per week. Please register or recover your account.",
    .ar = "يمكن لكل جهاز إنشاء حسابَي ضيف على الأكثر، ومرتين فقط في الأسبوع. يرجى التسجيل أو استعادة حسابك.",
    .tr =
        "Her cihazda en fazla 2 misafir hesabı, haftada yalnızca iki kez açılabilir. Lütfen kaydol ya da hesabını kurtar.",
};
// Both the landing screen's label and the title of the registration form, so a change shows in two
// places.
inline constexpr LocalizedText signUp{.fa = "ثبت نام", .en = "Sign up", .ar = "إنشاء حساب", .tr = "Kaydol"};
inline constexpr LocalizedText recover{
    .fa = "بازیابی اکانت",
    .en = "Recover account",
    .ar = "استعادة الحساب",
    .tr = "Hesabı kurtar",
};
// The link on the recovery form and the title of the phone step it opens. PhoneAuthViewModel must
// write the namespace out, because its own method of this name hides the text.
inline constexpr LocalizedText forgotPassword{
    .fa = "فراموشی رمز عبور",
    .en = "Forgot password",
    .ar = "نسيت كلمة المرور",
    .tr = "Şifremi unuttum",
};
// Likewise a link and then a title, offered only in recovery.
inline constexpr LocalizedText oneTimeCode{
    .fa = "ورود با رمز یک بار مصرف",
    .en = "Sign in with a one-time code",
    .ar = "الدخول برمز لمرة واحدة",
    .tr = "Tek kullanımlık kodla giriş yap",
};
inline constexpr LocalizedText newPassword{
    .fa = "رمز عبور جدید",
    .en = "New password",
    .ar = "كلمة مرور جديدة",
    .tr = "Yeni şifre",
};
inline constexpr LocalizedText signUpIntro{
    .fa = "یک نام کاربری و رمز عبور وارد کنید.",
    .en = "Choose a username and a password.",
    .ar = "اختر اسم مستخدم وكلمة مرور.",
    .tr = "Bir kullanıcı adı ve şifre seç.",
};
// Mentions the SMS code because that link is there from the start, while the forgotten-password
// link waits for a failed attempt.
inline constexpr LocalizedText recoverIntro{
    .fa =
        "با نام کاربری و رمز عبور وارد شوید، یا با رمز یک‌بارمصرف از طریق پیامک وارد شوید.",
    .en = "Sign in with your username and password, or use a one-time SMS code.",
    .ar = "ادخل باسم المستخدم وكلمة المرور، أو استخدم رمزاً لمرة واحدة عبر رسالة نصية.",
    .tr = "Kullanıcı adın ve şifrenle ya da tek kullanımlık SMS koduyla giriş yap.",
};
// For the code that leads to a new password; oneTimeCodeIntro is for the one that signs in
// directly.
inline constexpr LocalizedText forgotIntro{
    .fa = "شماره موبایلی که به حساب متصل است را وارد کنید تا کد بازیابی برایتان پیامک شود.",
    .en = "Enter the mobile number linked to your account to receive a recovery code.",
    .ar = "أدخل رقم الجوال المرتبط بحسابك لتصلك رسالة برمز الاستعادة.",
    .tr = "Kurtarma kodu almak için hesabına bağlı cep telefonu numarasını gir.",
};
inline constexpr LocalizedText oneTimeCodeIntro{
    .fa =
        "شماره موبایل ثبت‌شده را وارد کنید تا کد ورود برایتان پیامک شود.",
    .en = "Enter your registered mobile number to receive a one-time sign-in code.",
    .ar = "أدخل رقم جوالك المسجّل لتصلك رسالة برمز الدخول.",
    .tr = "Tek kullanımlık giriş kodu almak için kayıtlı cep telefonu numaranı gir.",
};
// %1 takes the username and must stand in each translation: "sara" gives "Your username is sara.
// Choose a new password."
inline constexpr LocalizedText newPasswordFor{
    .fa = "نام کاربری شما %1 است. رمز عبور جدید را وارد کنید.",
    .en = "Your username is %1. Choose a new password.",
    .ar = "اسم المستخدم الخاص بك هو %1. اختر كلمة مرور جديدة.",
    .tr = "Kullanıcı adın %1. Yeni bir şifre seç.",
};
// Stands in for newPasswordFor when no username is known.
inline constexpr LocalizedText newPasswordIntro{
    .fa = "رمز عبور جدید این حساب را وارد کنید.",
    .en = "Choose a new password for this account.",
    .ar = "اختر كلمة مرور جديدة لهذا الحساب.",
    .tr = "Bu hesap için yeni bir şifre seç.",
};
inline constexpr LocalizedText createAccount{
    .fa = "ساخت حساب",
    .en = "Create account",
    .ar = "إنشاء الحساب",
    .tr = "Hesap oluştur",
};
// Submits the recovery form, and also the code when its purpose is signIn.
inline constexpr LocalizedText signIn{.fa = "ورود", .en = "Sign in", .ar = "تسجيل الدخول", .tr = "Giriş yap"};
// One press does both: a successful reset goes straight on to finishAuth.
inline constexpr LocalizedText confirmAndSignIn{
    .fa = "تایید و ورود",
    .en = "Confirm and sign in",
    .ar = "تأكيد والدخول",
    .tr = "Onayla ve giriş yap",
};

} // namespace SignInTexts
