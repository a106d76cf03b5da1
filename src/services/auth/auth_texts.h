// What the player is told when signing in or linking an account fails.
#pragma once

#include "core/text/counted_text.h"
#include "core/text/localized_text.h"

// A forward declaration is enough to pass the result by value, since a scoped enum is int-sized
// unless it says otherwise. It spares users of the texts the repository's header, but the
// definition must keep int as its underlying type.
enum class PhoneAuthResult;

namespace AuthTexts {

// Asks for the number to be typed again; notRegistered is the text for a number that no account
// uses.
inline constexpr LocalizedText invalidPhone{
    .fa = "شماره موبایل معتبر وارد کنید.",
    .en = "Enter a valid mobile number.",
    .ar = "أدخل رقم جوال صالحاً.",
    .tr = "Geçerli bir cep telefonu numarası gir.",
};
// The limits repeat the pattern in UsernameIdentity::normalize(): one letter, then 2 to 19
// letters, digits or underscores, so 3 to 20 in all. Change the pattern and all four languages
// together, or players are told a rule that is not applied.
inline constexpr LocalizedText invalidUsername{
    .fa = "نام کاربری باید با حرف شروع شود و ۳ تا ۲۰ کاراکتر (حرف، عدد، زیرخط) باشد.",
    .en = "Username must start with a letter and be 3–20 characters (letters, numbers, underscore).",
    .ar = "يجب أن يبدأ اسم المستخدم بحرف وأن يتكون من 3 إلى 20 رمزاً (حروف وأرقام وشرطة سفلية).",
    .tr = "Kullanıcı adı bir harfle başlamalı ve 3–20 karakter olmalı (harf, rakam, alt çizgi).",
};
// States the checks of PhoneIdentity::isPasswordValid(). The 8 is its minPasswordLength and the
// symbols are those of its pattern, so a change there has to be repeated in each language here.
inline constexpr LocalizedText weakPassword{
    .fa = "رمز عبور باید حداقل ۸ کاراکتر باشد و حرف، عدد و یکی از نمادهای @ # $ % را داشته باشد.",
    .en = "Password must be at least 8 characters and include a letter, a number, and one of @ # $ %.",
    .ar = "يجب أن تتكون كلمة المرور من 8 رموز على الأقل وأن تضم حرفاً ورقماً وأحد الرموز @ # $ %.",
    .tr = "Şifre en az 8 karakter olmalı; bir harf, bir rakam ve @ # $ % simgelerinden birini içermeli.",
};
// messageFor() returns this for no result; code that wants it has to name it directly.
inline constexpr LocalizedText passwordMissing{
    .fa = "رمز عبور را وارد کنید.",
    .en = "Enter your password.",
    .ar = "أدخل كلمة المرور.",
    .tr = "Şifreni gir.",
};
// For a code that does not match; otpExpired covers one that came too late and needs replacing,
// not retyping.
inline constexpr LocalizedText invalidCode{
    .fa = "کد تایید درست نیست.",
    .en = "The verification code is incorrect.",
    .ar = "رمز التحقق غير صحيح.",
    .tr = "Doğrulama kodu yanlış.",
};
// Speaks of a username, not a phone number, and sends the player to account recovery instead of
// another try at registering.
inline constexpr LocalizedText alreadyRegistered{
    .fa = "این نام کاربری قبلاً ثبت شده است. از بازیابی اکانت استفاده کنید.",
    .en = "This username is already registered. Use account recovery.",
    .ar = "اسم المستخدم هذا مسجّل من قبل. استخدم استعادة الحساب.",
    .tr = "Bu kullanıcı adı zaten kayıtlı. Hesap kurtarmayı kullan.",
};
// The phone number is what was looked up here. When it was a username, wrongCredentials is the
// text.
inline constexpr LocalizedText notRegistered{
    .fa = "حسابی با این شماره موبایل پیدا نشد.",
    .en = "No account is registered with this mobile number.",
    .ar = "لا يوجد حساب مسجّل برقم الجوال هذا.",
    .tr = "Bu numarayla kayıtlı bir hesap yok.",
};
// Names username and password together, so the player does not learn which of the two was wrong.
inline constexpr LocalizedText wrongCredentials{
    .fa = "حسابی با این نام کاربری و رمز عبور پیدا نشد.",
    .en = "No account found with this username and password.",
    .ar = "لم يُعثر على حساب بهذا الاسم وكلمة المرور.",
    .tr = "Bu kullanıcı adı ve şifreyle bir hesap bulunamadı.",
};
// The fallback of messageFor() for results without a text of their own, so the wording has to fit
// whatever went wrong.
inline constexpr LocalizedText failed{
    .fa = "خطایی رخ داد. دوباره تلاش کنید.",
    .en = "Something went wrong. Please try again.",
    .ar = "حدث خطأ. يرجى المحاولة مرة أخرى.",
    .tr = "Bir şeyler ters gitti. Lütfen tekrar dene.",
};
// A block after failed attempts, which asks for a later try, where otpCooldown is a short wait
// after a code was sent.
inline constexpr LocalizedText otpBlocked{
    .fa =
        "این شماره به‌خاطر تلاش‌های ناموفق موقتاً مسدود شده است. بعداً دوباره تلاش کنید.",
    .en = "This number is temporarily blocked after too many failed attempts. Try again later.",
    .ar = "حُظر هذا الرقم مؤقتاً بعد محاولات فاشلة كثيرة. حاول لاحقاً.",
    .tr = "Çok fazla başarısız deneme yüzünden bu numara geçici olarak engellendi. Daha sonra tekrar dene.",
};
inline constexpr LocalizedText otpCooldown{
    .fa = "کد تازه ارسال شده است. کمی بعد دوباره تلاش کنید.",
    .en = "A code was just sent. Please wait a moment and try again.",
    .ar = "أُرسل رمز للتو. انتظر قليلاً ثم حاول مجدداً.",
    .tr = "Az önce bir kod gönderildi. Biraz bekleyip tekrar dene.",
};
// Tells the player to request a new code, because entering the same one again cannot help.
inline constexpr LocalizedText otpExpired{
    .fa = "کد تایید منقضی شده است. دوباره ارسال کنید.",
    .en = "The verification code expired. Request a new one.",
    .ar = "انتهت صلاحية رمز التحقق. اطلب رمزاً جديداً.",
    .tr = "Doğrulama kodunun süresi doldu. Yeni bir kod iste.",
};
// The SMS did not go out, so unlike otpCooldown there is no code to wait for.
inline constexpr LocalizedText otpSendFailed{
    .fa = "ارسال پیامک ممکن نشد. دوباره تلاش کنید.",
    .en = "Could not send the SMS. Please try again.",
    .ar = "تعذّر إرسال الرسالة النصية. حاول مرة أخرى.",
    .tr = "SMS gönderilemedi. Lütfen tekrar dene.",
};
// The reverse of notRegistered: the account is known but has no number.
inline constexpr LocalizedText phoneNotLinked{
    .fa = "برای این حساب شماره موبایل ثبت نشده است.",
    .en = "No mobile number is registered for this account.",
    .ar = "لا يوجد رقم جوال مسجّل لهذا الحساب.",
    .tr = "Bu hesaba kayıtlı bir cep telefonu numarası yok.",
};

// A new PhoneAuthResult without a row in the table still compiles and is shown as failed, so add
// its text and its row together.
QString messageFor(PhoneAuthResult result);

// %1 is the number of minutes and has to stay in each form, or the player would not see how long
// to wait. English needs two forms and Arabic five, while Persian and Turkish keep the noun
// unchanged after a number, so one text serves. A count of 5 reads "Try again in 5 minutes."
inline constexpr CountedText lockedForMinutes{
    .fa = "به‌خاطر تلاش‌های اشتباه، %1 دقیقه دیگر تلاش کنید.",
    .en = {.one = "Too many wrong passwords. Try again in %1 minute.",
           .other = "Too many wrong passwords. Try again in %1 minutes."},
    .ar = {.one = "بسبب المحاولات الخاطئة، حاول بعد %1 دقيقة.",
           .two = "بسبب المحاولات الخاطئة، حاول بعد %1 دقيقتين.",
           .few = "بسبب المحاولات الخاطئة، حاول بعد %1 دقائق.",
           .many = "بسبب المحاولات الخاطئة، حاول بعد %1 دقيقة.",
           .other = "بسبب المحاولات الخاطئة، حاول بعد %1 دقيقة."},
    .tr = "Çok fazla yanlış şifre. %1 dakika sonra tekrar dene.",
};
// %1 counts hours here, so a time in minutes must be converted before it is filled in: 120 minutes
// passed as they are would read as 120 hours.
inline constexpr CountedText lockedForHours{
    .fa = "به‌خاطر تلاش‌های اشتباه، ورود تا %1 ساعت محدود شده است.",
    .en = {.one = "Too many wrong passwords. Sign-in is locked for %1 hour.",
           .other = "Too many wrong passwords. Sign-in is locked for %1 hours."},
    .ar = {.one = "بسبب المحاولات الخاطئة، تم تقييد الدخول لمدة %1 ساعة.",
           .two = "بسبب المحاولات الخاطئة، تم تقييد الدخول لمدة %1 ساعتين.",
           .few = "بسبب المحاولات الخاطئة، تم تقييد الدخول لمدة %1 ساعات.",
           .many = "بسبب المحاولات الخاطئة، تم تقييد الدخول لمدة %1 ساعة.",
           .other = "بسبب المحاولات الخاطئة، تم تقييد الدخول لمدة %1 ساعة."},
    .tr = "Çok fazla yanlış şifre. Giriş %1 saat kilitlendi.",
};

} // namespace AuthTexts
