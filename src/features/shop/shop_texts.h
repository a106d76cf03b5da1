// The names of the shop's tabs and goods, and what it tells the player.
#pragma once

#include "core/text/counted_text.h"
#include "core/text/localized_text.h"

namespace ShopTexts {

// The languages are named in the same order throughout, because C++ requires designated
// initialisers to follow the order of the members.
inline constexpr LocalizedText coinsTab{.fa = "سکه", .en = "Coins", .ar = "العملات", .tr = "Jetonlar"};
inline constexpr LocalizedText asTab{.fa = "آس", .en = "As", .ar = "آس", .tr = "As"};
// The Persian word holds a zero-width non-joiner before its ending; without it the letters would
// run together.
inline constexpr LocalizedText cardsTab{
    .fa = "کارت‌ها",
    .en = "Cards",
    .ar = "الأوراق",
    .tr = "Kartlar",
};
inline constexpr LocalizedText equipmentTab{
    .fa = "تجهیزات",
    .en = "Equipment",
    .ar = "التجهيزات",
    .tr = "Donanım",
};
inline constexpr LocalizedText offersTab{
    .fa = "پیشنهادها",
    .en = "Offers",
    .ar = "العروض",
    .tr = "Fırsatlar",
};
inline constexpr LocalizedText tablesTab{
    .fa = "میزها",
    .en = "Tables",
    .ar = "الطاولات",
    .tr = "Masalar",
};
inline constexpr LocalizedText picturesTab{
    .fa = "عکس پروفایل",
    .en = "Avatars",
    .ar = "الصور الشخصية",
    .tr = "Avatarlar",
};

// Takes a number already formatted as text, since the wording is the same for every amount.
inline constexpr LocalizedText as{.fa = "%1 آس", .en = "%1 As", .ar = "%1 آس", .tr = "%1 As"};
// The result is the item's title, and the receipts below put it into their own %1.
inline constexpr LocalizedText table{.fa = "میز %1", .en = "Table %1", .ar = "الطاولة %1", .tr = "Masa %1"};
inline constexpr LocalizedText avatar{
    .fa = "آواتار %1",
    .en = "Avatar %1",
    .ar = "الصورة %1",
    .tr = "Avatar %1",
};
// Arabic puts the multiplication sign before the number and the other languages put it after, so
// the sign belongs in the text and not in the argument.
inline constexpr LocalizedText speedPack{
    .fa = "تجربه %1 برابر",
    .en = "%1× experience",
    .ar = "خبرة ×%1",
    .tr = "%1× deneyim",
};
inline constexpr LocalizedText dailyReward{
    .fa = "جایزه روزانه",
    .en = "Daily reward",
    .ar = "المكافأة اليومية",
    .tr = "Günlük ödül",
};
inline constexpr LocalizedText videoReward{
    .fa = "جایزه ویدیو",
    .en = "Video reward",
    .ar = "مكافأة الفيديو",
    .tr = "Video ödülü",
};
// Takes the count itself, as the number chooses the form: 1 gives "1 hour" and 5 gives "5 hours".
// Arabic has no form for zero here, and durationOf() asks only for hours above zero.
inline constexpr CountedText hours{
    .fa = "%1 ساعت",
    .en = {.one = "%1 hour", .other = "%1 hours"},
    .ar = {.one = "%1 ساعة", .two = "%1 ساعتان", .few = "%1 ساعات", .many = "%1 ساعة", .other = "%1 ساعة"},
    .tr = "%1 saat",
};
// Has no %1: the number is part of the text, in Persian as a Persian digit.
inline constexpr LocalizedText oneDay{.fa = "۱ روز", .en = "1 day", .ar = "يوم واحد", .tr = "1 gün"};
// Used from two days up. The Arabic puts the number after a label, "number of days: 5", and so
// needs no plural forms.
inline constexpr LocalizedText days{
    .fa = "%1 روز",
    .en = "%1 days",
    .ar = "عدد الأيام: %1",
    .tr = "%1 gün",
};
// Stands on the button where the price would be.
inline constexpr LocalizedText owned{
    .fa = "خریداری شده",
    .en = "Owned",
    .ar = "مملوكة",
    .tr = "Sende var",
};
// For the daily reward only; the video reward invites the player to watch instead.
inline constexpr LocalizedText claim{.fa = "دریافت", .en = "Claim", .ar = "استلام", .tr = "Al"};
// Persian starts with the time and the others end with it, so the time must go in through %1 and
// not be appended.
inline constexpr LocalizedText endsIn{
    .fa = "%1 تا پایان",
    .en = "Ends in %1",
    .ar = "ينتهي بعد %1",
    .tr = "Bitmesine %1",
};

// The receipt for kinds without one of their own: coins, As, speed packs and VIP. Five As give
// "Purchased: 5 As".
inline constexpr LocalizedText bought{
    .fa = "خرید انجام شد: %1",
    .en = "Purchased: %1",
    .ar = "تم الشراء: %1",
    .tr = "Satın alındı: %1",
};
// True only because handOver() selects the deck before it shows this.
inline constexpr LocalizedText deckBought{
    .fa = "از این پس با کارت‌های %1 بازی می‌کنید.",
    .en = "You now play with the %1 deck.",
    .ar = "تلعب الآن بأوراق %1.",
    .tr = "Artık %1 destesiyle oynuyorsun.",
};
// Buying a table does not put it in use, so the text says where to choose it. The title opens the
// sentence: "Table 7 is yours."
inline constexpr LocalizedText tableBought{
    .fa = "%1 را هنگام ساخت میز خصوصی انتخاب کنید.",
    .en = "%1 is yours. Choose it when you create a private table.",
    .ar = "%1 لك. اخترها عند إنشاء طاولة خاصة.",
    .tr = "%1 senin. Özel masa kurarken seçebilirsin.",
};
inline constexpr LocalizedText avatarBought{
    .fa = "%1 را در پروفایل خود انتخاب کنید.",
    .en = "%1 is yours. Choose it in your profile.",
    .ar = "%1 لك. اخترها في ملفك الشخصي.",
    .tr = "%1 senin. Profilinden seçebilirsin.",
};
// Names a section of the shop in each language, so these words have to change along with that
// section's label.
inline constexpr LocalizedText notEnoughCoins{
    .fa = "سکه کافی ندارید. از بخش «رایگان» فروشگاه سکه بگیرید.",
    .en = "Not enough coins. You can get some under Free in the shop.",
    .ar = "العملات غير كافية. احصل على بعضها من قسم «مجاني» في المتجر.",
    .tr = "Yeterli jeton yok. Mağazanın Ücretsiz bölümünden alabilirsin.",
};
inline constexpr LocalizedText notEnoughAs{
    .fa = "آس کافی ندارید.",
    .en = "Not enough As.",
    .ar = "رصيد الآس غير كافٍ.",
    .tr = "Yeterli As yok.",
};
inline constexpr LocalizedText purchaseFailed{
    .fa = "خرید انجام نشد. دوباره تلاش کنید.",
    .en = "The purchase could not be completed. Please try again.",
    .ar = "تعذّر إتمام الشراء. حاول مرة أخرى.",
    .tr = "Satın alma tamamlanamadı. Lütfen tekrar dene.",
};
// Shown before any purchase is attempted, so nothing has been spent when the player reads it.
inline constexpr LocalizedText otherSpeedPack{
    .fa = "بسته سرعت دیگری هنوز فعال است.",
    .en = "Another speed pack is still active.",
    .ar = "هناك حزمة سرعة أخرى ما زالت نشطة.",
    .tr = "Başka bir hız paketi hâlâ etkin.",
};
// Also takes the plain count, to choose the form: 1 gives "You received 1 coin." and 50 gives "You
// received 50 coins."
inline constexpr CountedText coinsReceived{
    .fa = "%1 سکه دریافت کردید.",
    .en = {.one = "You received %1 coin.", .other = "You received %1 coins."},
    .ar = {.one = "حصلت على %1 عملة.",
           .two = "حصلت على %1 عملتين.",
           .few = "حصلت على %1 عملات.",
           .many = "حصلت على %1 عملة.",
           .other = "حصلت على %1 عملة."},
    .tr = "%1 jeton aldın.",
};
// For a claim that fails; a video that fails is explained by RewardedAdService.
inline constexpr LocalizedText claimFailed{
    .fa = "دریافت جایزه ممکن نشد. دوباره تلاش کنید.",
    .en = "The reward could not be claimed. Please try again.",
    .ar = "تعذّر استلام المكافأة. حاول مرة أخرى.",
    .tr = "Ödül alınamadı. Lütfen tekrar dene.",
};

// Fallback for an item without a message of its own. It names no amount, as the dialog shows that
// separately.
inline constexpr LocalizedText inboxGrant{
    .fa = "به موجودی شما افزوده شد.",
    .en = "This was added to your balance.",
    .ar = "أُضيف هذا إلى رصيدك.",
    .tr = "Bakiyene eklendi.",
};
// The counterpart for a delta below zero.
inline constexpr LocalizedText inboxCharge{
    .fa = "از موجودی شما کم شد.",
    .en = "This was taken from your balance.",
    .ar = "خُصم هذا من رصيدك.",
    .tr = "Bakiyenden düşüldü.",
};

} // namespace ShopTexts
