// Why a player cannot sit down at a table.
#pragma once

#include "core/text/localized_text.h"

// Two refusals in four languages: one for a player short of coins, one for a player whose active
// game stands in the way of a new one.
inline constexpr LocalizedText notEnoughCoinsText{
    .fa = "سکه کافی ندارید",
    .en = "Not enough coins",
    .ar = "العملات غير كافية",
    .tr = "Yeterli jeton yok",
};

inline constexpr LocalizedText activeGameText{
    .fa = "شما یک بازی فعال دارید. امکان ایجاد بازی وجود ندارد.",
    .en = "You already have an active game. You cannot start another game.",
    .ar = "لديك لعبة نشطة. لا يمكن إنشاء لعبة جديدة.",
    .tr = "Aktif bir oyununuz var. Yeni oyun oluşturulamaz.",
};
