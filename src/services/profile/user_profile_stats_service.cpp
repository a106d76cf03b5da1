/*
 * Holds the player's totals, rows for each level and gift counts in memory, as observables that
 * start at zero or empty. JSON from a synchronisation or a recorded match goes through
 * ProfileStatsMapper, and the result replaces the whole earlier value instead of adding to it.
 */
#include "services/profile/user_profile_stats_service.h"

#include "core/process_wide.h"
#include "services/account/player_state_repository.h"

namespace {

struct State {
    Observable<ProfileTotalStats> total;
    Observable<std::vector<ProfileTableStat>> tables{ProfileStatsMapper::emptyTableStats()};
    Observable<GiftCounts> gifts;
};

State& state()
{
    return processWide<State>();
}

// `field` picks the part of the synchronised state and `apply` stores it. When the synchronisation
// fails nothing is applied, and the result is false.
Task<bool> refresh(Json PlayerState::* field, void (*apply)(const Json&))
{
    const auto player = co_await PlayerStateRepository::sync();
    if (player)
        apply((*player).*field);
    co_return bool(player);
}

} // namespace

namespace UserProfileStatsService {

const Observable<ProfileTotalStats>& totalStats()
{
    return state().total;
}

const Observable<std::vector<ProfileTableStat>>& tableStats()
{
    return state().tables;
}

// Statistics that have not arrived yet count as no games, because the rows start at zero. Until
// then the answer is true for any level.
bool isFirstRankedGame(GameplayLevelId level)
{
    return std::ranges::none_of(state().tables.value(),
                                [&](const auto& row) { return row.levelId == level && row.gamesPlayed > 0; });
}

void applyFromJson(const Json& stats)
{
    if (stats.isMissing())
        return;
    state().total.set(ProfileStatsMapper::totalFromJson(stats));
    state().tables.set(ProfileStatsMapper::tablesFromJson(stats));
}

Task<bool> refreshFromServer()
{
    return refresh(&PlayerState::stats, applyFromJson);
}

void resetForSignOut()
{
    // An empty object is present, not missing, so it passes the check in applyFromJson and sets
    // the totals and rows to 0. A missing value would leave the old player's figures in place.
    applyFromJson(QJsonObject());
}

} // namespace UserProfileStatsService

namespace UserGiftsService {

const Observable<GiftCounts>& received()
{
    return state().gifts;
}

void applyFromJson(const Json& gifts)
{
    state().gifts.set(ProfileStatsMapper::giftsFromJson(gifts));
}

void resetForSignOut()
{
    state().gifts.set({});
}

} // namespace UserGiftsService
