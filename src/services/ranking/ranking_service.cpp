/*
 * Keeps one cached board per period and a single published snapshot. load() publishes what is
 * cached or a loading state, then refresh() fetches if the board is no longer fresh, and
 * fetchAndCache() stores the reply and publishes it if its period is still the one shown. When the
 * local account cache is cleared, all boards go and replies still under way are dropped.
 */
#include "services/ranking/ranking_service.h"

#include "core/async/generation.h"
#include "core/async/waiting.h"
#include "core/process_wide.h"
#include "core/text/formats.h"
#include "services/account/local_account_cache_service.h"
#include "services/ranking/ranking_repository.h"

namespace RankingService {
namespace {

constexpr auto freshFor = 45s;

struct Board {
    std::optional<RankingSnapshot> cached;
    Milliseconds fetchedAt{};
    SingleFlight<> fetch;

    bool isFresh() const { return cached && Clock::elapsed() - fetchedAt < freshFor; }
};

struct State : Owner {
    // Its period is the one that was last asked for.
    Observable<RankingSnapshot> snapshot{{.loading = true}};
    std::map<RankingPeriod, Board> boards;
    Generation account;

    State()
    {
        watch(LocalAccountCacheService::cleared(), [this] {
            // Advancing first makes the ticket of each fetch under way stale, so an earlier
            // account's reply cannot refill the emptied boards.
            account.advance();
            boards.clear();
            snapshot.set({.loading = true});
        });
    }
};

State& state()
{
    return processWide<State>();
}

Task<> fetchAndCache(RankingPeriod period)
{
    const auto ticket = state().account.current();
    const auto reply = co_await RankingRepository::list(period);
    // The account data may have been cleared during the wait; nothing of this reply may be kept or
    // published then.
    if (ticket.isStale())
        co_return;

    auto& board = state().boards[period];
    // A failure keeps the earlier board and its time, so an old board stays on show and the next
    // refresh tries again.
    if (reply) {
        board.cached = *reply;
        board.fetchedAt = Clock::elapsed();
    }
    // Another period may have been asked for meanwhile, or this was only a prefetch. The failed
    // state appears only when there is no cached board to fall back on.
    if (snapshot().value().period == period)
        state().snapshot.set(board.cached.value_or(RankingSnapshot{.period = period, .failed = true}));
}

Task<> refresh(RankingPeriod period)
{
    if (auto& board = state().boards[period]; !board.isFresh())
        co_await board.fetch.run([period] { return fetchAndCache(period); });
}

} // namespace

const Observable<RankingSnapshot>& snapshot()
{
    return state().snapshot;
}

Task<> load(RankingPeriod period)
{
    // This must come before the refresh, because fetchAndCache() publishes only for the period
    // that the snapshot already names.
    state().snapshot.set(state().boards[period].cached.value_or(RankingSnapshot{.period = period, .loading = true}));
    return refresh(period);
}

void prefetchMissing()
{
    for (const auto period : allRankingPeriods)
        refresh(period);
}

QString formatRemaining(Milliseconds remaining, Language language)
{
    const bool persian = language == Language::fa;
    if (remaining < 1s)
        return persian ? "به‌زودی" : "Soon";

    QStringList parts;
    const auto add = [&](qint64 count, const char* word, const char* letter) {
        parts << QString::number(count) + (persian ? word : letter);
    };
    if (remaining >= 24h)
        add(remaining / 24h, " روز", "d");
    // Tested against the whole time, not the rest of the day, so exactly 24 hours gives "1d 0h 0m
    // 0s", while 59 seconds give "0m 59s".
    if (remaining >= 1h)
        add(remaining % 24h / 1h, " ساعت", "h");
    add(remaining % 1h / 1min, " دقیقه", "m");
    add(remaining % 1min / 1s, " ثانیه", "s");
    return persian ? toPersianDigits(parts.join(" و ")) : parts.join(' ');
}

} // namespace RankingService
