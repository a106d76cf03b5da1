// The words of the exclusive hub, its list and its creation form that C++ chooses or fills in.
#pragma once

#include "core/text/counted_text.h"
#include "core/text/localized_text.h"

namespace ExclusiveTexts {

inline constexpr LocalizedText noTablesFound{
    .fa = "میزی یافت نشد",
    .en = "No tables found",
    .ar = "لم يتم العثور على طاولات",
    .tr = "Masa bulunamadı",
};

// %1 is the count.
inline constexpr LocalizedText players{
    .fa = "%1 نفره",
    .en = "%1 players",
    .ar = "%1 لاعبين",
    .tr = "%1 oyuncu",
};

// %1 and %2 are the bounds.
inline constexpr LocalizedText coinRange{
    .fa = "حداقل %1 تا حداکثر %2 سکه",
    .en = "Min %1 — Max %2 coins",
    .ar = "الحد الأدنى %1 — الحد الأقصى %2 عملة",
    .tr = "En az %1 — En çok %2 jeton",
};

inline constexpr LocalizedText levelRange{
    .fa = "حداقل %1 تا حداکثر %2 سطح",
    .en = "Min %1 — Max %2 level",
    .ar = "الحد الأدنى %1 — الحد الأقصى %2 مستوى",
    .tr = "En az %1 — En çok %2 seviye",
};

inline constexpr LocalizedText hittingAllowed{
    .fa = "دارد",
    .en = "Allowed",
    .ar = "مسموح",
    .tr = "Var",
};

inline constexpr LocalizedText hittingNotAllowed{
    .fa = "ندارد",
    .en = "Not allowed",
    .ar = "غير مسموح",
    .tr = "Yok",
};

// %1 is the number of free seats.
inline constexpr CountedText spotsLeft{
    .fa = "%1 جای خالی",
    .en = {.one = "%1 spot left", .other = "%1 spots left"},
    .ar = {.one = "%1 مقعد شاغر",
           .two = "%1 مقعدان شاغران",
           .few = "%1 مقاعد شاغرة",
           .many = "%1 مقعدًا شاغرًا",
           .other = "%1 مقعد شاغر"},
    .tr = "%1 boş yer",
};

// %1 is the number of players seated, %2 the number of seats.
inline constexpr LocalizedText seatsTaken{
    .fa = "%1 از %2 نفر",
    .en = "%1 of %2 players",
    .ar = "%1 من %2 لاعبين",
    .tr = "%2 oyuncudan %1",
};

} // namespace ExclusiveTexts
