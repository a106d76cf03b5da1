// The four leaderboards, and what their prizes are paid in.
#pragma once

#include "core/data/enum_names.h"
#include "core/text/localized_text.h"

enum class RankingPeriod { daily, weekly, vip, overall };
enum class RankingPrizeType { cup, coin };

inline constexpr std::array allRankingPeriods{RankingPeriod::daily, RankingPeriod::weekly, RankingPeriod::vip,
                                              RankingPeriod::overall};
inline constexpr auto rankingPeriodNames = enumNames<RankingPeriod>("daily", "weekly", "vip", "overall");

constexpr RankingPrizeType prizeTypeOf(RankingPeriod period)
{
    const bool paysCoins = period == RankingPeriod::weekly || period == RankingPeriod::vip;
    return paysCoins ? RankingPrizeType::coin : RankingPrizeType::cup;
}

inline QString labelOf(RankingPeriod period)
{
    // A label that opens with a Latin word would be laid out left to right: the Arabic one starts with a
    // right-to-left mark, so that it reads "VIP" first and the 14 before its days.
    static constexpr std::array<LocalizedText, 4> labels{{
        {.fa = "روزانه", .en = "Daily", .ar = "يومي", .tr = "Günlük"},
        {.fa = "هفتگی", .en = "Weekly", .ar = "أسبوعي", .tr = "Haftalık"},
        {.fa = "۱۴ روزه VIP", .en = "VIP (14-day)", .ar = "\u200FVIP (14 يوماً)", .tr = "VIP (14 gün)"},
        {.fa = "کلی", .en = "Overall", .ar = "الإجمالي", .tr = "Genel"},
    }};
    return labels.at(static_cast<std::size_t>(period))();
}
