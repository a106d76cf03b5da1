// The toasts and labels of a private table's screen.
#pragma once

#include "core/text/localized_text.h"

namespace CasualPlayTexts {

// CasualPlayViewModel::onShown() shows this or friendlyCreated to the host only, and not when the
// table was resumed.
inline constexpr LocalizedText exclusiveCreated{
    .fa = "میز محفل ولتوران ساخته شد! منتظر بازیکنان باش",
    .en = "Vorav Azevorize table created! Waiting for players",
    .ar = "تم إنشاء طاولة مجلس الفرتان! انتظر اللاعبين",
    .tr = "Karvinler Meclisi masası kuruldu! Oyuncuları bekle",
};
inline constexpr LocalizedText friendlyCreated{
    .fa = "اتاق بازی ساخته شد! دوستاتو دعوت کن",
    .en = "Game room created! Invite your friends",
    .ar = "تم إنشاء غرفة اللعب! ادعُ أصدقاءك",
    .tr = "Oyun odası kuruldu! Arkadaşlarını davet et",
};
// Chosen by textForClosure() for both kinds of table when the host left, or when the room itself
// closed or is gone.
inline constexpr LocalizedText hostDeleted{
    .fa = "مدیر میز را حذف کرد.",
    .en = "The host deleted the table.",
    .ar = "حذف المضيف الطاولة.",
    .tr = "Ev sahibi masayı sildi.",
};
// For friendly tables only; the same closure at an exclusive table shows playerDidNotReconnect.
inline constexpr LocalizedText playerLeft{
    .fa = "بازی به دلیل خروج یک بازیکن قطع شد.",
    .en = "The game ended because a player left.",
    .ar = "انتهت اللعبة لأن أحد اللاعبين غادر.",
    .tr = "Bir oyuncu ayrıldığı için oyun sona erdi.",
};
// Also the fallback of textForClosure(), used for each closure that it does not single out.
inline constexpr LocalizedText playerDidNotReconnect{
    .fa = "بازی به‌خاطر قطع اتصال یکی از بازیکنان منحل شد.",
    .en = "The game ended because a player did not reconnect.",
    .ar = "انتهت اللعبة لأن أحد اللاعبين لم يعد للاتصال.",
    .tr = "Bir oyuncu yeniden bağlanmadığı için oyun sona erdi.",
};
// The ranked screen's words for the same failure, in every language.
inline constexpr auto connectionFailed = "اتصال به بازی برقرار نشد.";
// Answers a host who starts while seats are still open; the room is then not asked to start.
inline constexpr LocalizedText notAllJoined{
    .fa = "هنوز بازیکن‌ها تکمیل نشده‌اند.",
    .en = "Not all players have joined yet.",
    .ar = "لم ينضم جميع اللاعبين بعد.",
    .tr = "Henüz tüm oyuncular katılmadı.",
};
// Not a toast: it stands in place of a name on the open seats of the lobby.
inline constexpr LocalizedText waitingForPlayer{
    .fa = "در انتظار بازیکن",
    .en = "Waiting for player",
    .ar = "في انتظار لاعب",
    .tr = "Oyuncu bekleniyor",
};
// The label for leaving, except for a host in the lobby, who is offered to delete the table
// instead.
inline constexpr LocalizedText closeRoom{
    .fa = "بستن اتاق بازی",
    .en = "Close game room",
    .ar = "إغلاق غرفة اللعب",
    .tr = "Oyun odasını kapat",
};

} // namespace CasualPlayTexts
