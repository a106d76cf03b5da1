/*
 * Presents the ranking service's snapshot as rows, flags and a countdown. Choosing a period only
 * asks the service to load it; the result comes back through the watched snapshot, and showBoard()
 * then refreshes the rows and the timer. The getters read the snapshot at each call, so no copy of
 * the flags can fall out of step.
 */
#include "features/ranking/ranking_view_model.h"

#include "services/navigation/navigator.h"
#include "services/profile/profile_viewer_data.h"
#include "services/profile/user_level_service.h"
#include "services/ranking/ranking_service.h"

namespace {

constexpr LocalizedText timeRemaining{
    .fa = "زمان باقی مانده : %1",
    .en = "Time remaining: %1",
    .ar = "الوقت المتبقي: %1",
    .tr = "Kalan süre: %1",
};

const RankingSnapshot& board()
{
    return RankingService::snapshot().value();
}

} // namespace

RankingViewModel::RankingViewModel()
    : ScreenViewModel({.view = "Ranking/RankingScreen"})
{
    // The countdown has its own signal for the ticks, so a general change must be passed on to it.
    connect(this, &ViewModel::changed, this, &RankingViewModel::countdownChanged);
    selectPeriod(static_cast<int>(RankingPeriod::overall));
    watch(RankingService::snapshot(), [this] { showBoard(); });
    showBoard();
}

QStringList RankingViewModel::periodLabels() const
{
    QStringList labels;
    std::ranges::transform(allRankingPeriods, std::back_inserter(labels), labelOf);
    return labels;
}

int RankingViewModel::period() const
{
    return static_cast<int>(board().period);
}

bool RankingViewModel::loading() const
{
    return board().loading;
}

bool RankingViewModel::failed() const
{
    return board().failed;
}

bool RankingViewModel::hasPrizes() const
{
    return board().period != RankingPeriod::overall;
}

bool RankingViewModel::paysCoins() const
{
    return prizeTypeOf(board().period) == RankingPrizeType::coin;
}

RankingRow RankingViewModel::owner() const
{
    RankingRow row{board().owner};
    // The player's level comes from the level service and overrides the one in the board's entry.
    row.level = UserLevelService::level();
    return row;
}

QString RankingViewModel::countdown() const
{
    // The empty text also tells showBoard() that no timer is needed.
    if (!hasPrizes() || !board().resetAt)
        return {};
    return timeRemaining(RankingService::formatRemaining(timeBetween(Clock::now(), *board().resetAt)));
}

void RankingViewModel::selectPeriod(int period)
{
    // The argument is a position in allRankingPeriods, whereas period() returns the enum's value,
    // so the two must agree.
    RankingService::load(allRankingPeriods.at(period));
    RankingService::prefetchMissing();
}

void RankingViewModel::openPlayer(int row)
{
    if (const auto* entry = m_rows.find(row))
        Navigator::push(Routes::profileViewer, {.seed = entry->profileSeed(entry->score)});
}

void RankingViewModel::showBoard()
{
    m_rows.replaceFrom(board().entries);
    // A covered screen does not tick; onUncovered() comes back here and restarts the timer.
    if (countdown().isEmpty() || covered().value())
        m_tick.stop();
    else
        m_tick.startRepeating(1s, [this] { Q_EMIT countdownChanged(); });
    Q_EMIT changed();
}
