// The player's own statistics and the gifts they have received.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"
#include "services/profile/profile_stats.h"

namespace UserProfileStatsService {

const Observable<ProfileTotalStats>& totalStats();
const Observable<std::vector<ProfileTableStat>>& tableStats();
bool isFirstRankedGame(GameplayLevelId level);

// A missing value changes nothing.
void applyFromJson(const Json& stats);
Task<bool> refreshFromServer();
void resetForSignOut();

} // namespace UserProfileStatsService

namespace UserGiftsService {

const Observable<GiftCounts>& received();

void applyFromJson(const Json& gifts);
void resetForSignOut();

} // namespace UserGiftsService
