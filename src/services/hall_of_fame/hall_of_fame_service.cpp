/*
 * Keeps the cups and the pending awards in one process-wide State, filled from the stored view at
 * first use and later by refresh() or by what the player state repository passes on. A view
 * accepted from the server is also stored whole, so that the next run can start from it. An award
 * waits in the pending list, is hidden from unpromptedPending() once markPrompted() has its id,
 * and leaves the list through acknowledge().
 */
#include "services/hall_of_fame/hall_of_fame_service.h"

#include "core/async/frames.h"
#include "core/async/waiting.h"
#include "core/data/preferences.h"
#include "core/process_wide.h"
#include "services/account/local_account_cache_service.h"
#include "services/account/player_state_repository.h"
#include "services/backend/rpc.h"

namespace HallOfFameService {
namespace {

const PreferenceKey<QString> storedView{"hall_of_fame_state"};

struct State : Owner {
    Observable<std::vector<HallOfFameCup>> cups{HallOfFameCatalog::lockedCups()};
    std::vector<HallOfFamePendingItem> pending;
    // An acknowledged award stays here, because a reply that was already under way still lists it.
    QStringList promptedIds;
    SingleFlight<> prompt;
    Event<> promptDue;

    State()
    {
        // Goes through applyView() and not applyFromServer(), which would call state() while this
        // object is still being constructed.
        if (const auto view = Json::parse(Preferences::get(storedView).value_or("").toUtf8()))
            applyView(*view);
        watch(PlayerStateRepository::hallOfFameReceived(), applyFromServer);
        watch(LocalAccountCacheService::cleared(), [this] {
            pending.clear();
            promptedIds.clear();
            cups.set(HallOfFameCatalog::lockedCups());
        });
    }

    void applyView(const Json& view)
    {
        // An empty or missing list of cups leaves the present cups standing, whereas the pending
        // awards are replaced with each view.
        if (!view["cups"].raw().toArray().isEmpty())
            cups.set(HallOfFameCatalog::cupsFromServer(view["cups"]));
        pending = readEach(view["pending"], HallOfFamePendingItem::fromJson);
        std::erase_if(pending, [](const auto& award) { return award.id.isEmpty() || award.cupId.isEmpty(); });
    }
};

State& state()
{
    return processWide<State>();
}

Task<> promptAfterFrame()
{
    co_await Frames::next();
    // Asked again because the awards may have been prompted or cleared during the wait for the
    // frame.
    if (!unpromptedPending().empty())
        state().promptDue.notify();
}

} // namespace

const Observable<std::vector<HallOfFameCup>>& cups()
{
    return state().cups;
}

Task<> refresh()
{
    if (const auto reply = co_await Rpc::call("hall_of_fame_get"))
        applyFromServer(*reply);
}

void applyFromServer(const Json& view)
{
    if (!view.isObject())
        return;
    state().applyView(view);
    Preferences::set(storedView, QString::fromUtf8(encodeJson(view.raw())));
    if (!unpromptedPending().empty())
        state().prompt.run(promptAfterFrame);
}

std::vector<HallOfFamePendingItem> unpromptedPending()
{
    auto awards = state().pending;
    std::erase_if(awards, [](const auto& award) { return state().promptedIds.contains(award.id); });
    return awards;
}

void markPrompted(const QString& awardId)
{
    state().promptedIds << awardId;
}

Task<> acknowledge(QString awardId)
{
    if (awardId.isEmpty())
        co_return;
    // On failure the id is forgotten, so that the award can be prompted again when a later view
    // lists it. On success the id stays and keeps late replies quiet.
    if (!co_await Rpc::send("hall_of_fame_ack", {{"id", awardId}}))
        state().promptedIds.removeAll(awardId);
    std::erase_if(state().pending, [&](const auto& award) { return award.id == awardId; });
}

const Event<>& promptDue()
{
    return state().promptDue;
}

} // namespace HallOfFameService
