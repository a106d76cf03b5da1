// Fetches the leaderboards, keeps each for a short while, and publishes the one that was last asked for.
#pragma once

#include "core/async/clock.h"
#include "core/async/observable.h"
#include "core/async/task.h"
#include "services/ranking/ranking_snapshot.h"

namespace RankingService {

const Observable<RankingSnapshot>& snapshot();
// Publishes what is kept of the period at once, and ends when that is up to date.
Task<> load(RankingPeriod period);
// Refreshes every board that is missing or old, in the background.
void prefetchMissing();

// "2d 3h 0m 9s", or the same in Persian words.
QString formatRemaining(Milliseconds remaining, Language language = currentLanguage());

} // namespace RankingService
