/*
 * Turns one pending reward into the dialog's texts, in the language current at each call.
 */
#include "features/ranking/ranking_reward_view_model.h"

#include "core/text/bilingual_text.h"

RankingRewardViewModel::RankingRewardViewModel(RankingPendingItem reward)
    : ScreenViewModel({.view = "Ranking/RankingRewardDialog",
                       .kind = ScreenOptions::Kind::dialog,
                       .veil = 0.82,
                       .dismissible = false})
    , m_reward(std::move(reward))
{
}

QString RankingRewardViewModel::place() const
{
    switch (m_reward.rank) {
    case 1:
        return BilingualText{"نفر اول", "1st place"}();
    case 2:
        return BilingualText{"نفر دوم", "2nd place"}();
    case 3:
        return BilingualText{"نفر سوم", "3rd place"}();
    default:
        // Ranks from 1 to 3 have wording of their own; a rank of 7 reads "Rank 7".
        return BilingualText{"رتبه %1", "Rank %1"}().arg(m_reward.rank);
    }
}

QString RankingRewardViewModel::period() const
{
    return BilingualText{"رتبه‌بندی %1", "%1 ranking"}().arg(labelOf(m_reward.period));
}

QString RankingRewardViewModel::unit() const
{
    // A prize type other than coin is labelled as cups.
    return paysCoins() ? BilingualText{"سکه", "coins"}() : BilingualText{"کاپ", "cups"}();
}
