/*
 * Keeps the player's offers in one process-wide state. A fetch tells the server the occasion and
 * replaces the list with the offers still active; takeOfferToPresent then picks the first unseen
 * one from that list, at least ten minutes after the last. Signing out empties all of it.
 */
#include "services/shop/shop_personal_offer_service.h"

#include "core/async/clock.h"
#include "core/process_wide.h"
#include "services/auth/auth_repository.h"
#include "services/backend/backend_bootstrap.h"
#include "services/backend/rpc.h"

namespace ShopPersonalOfferService {
namespace {

constexpr auto dialogSpacing = 10min;

struct State {
    Observable<std::vector<ShopPersonalOffer>> offers;
    std::set<QString> seenIds;
    Milliseconds nextDialogAt{};
};

State& state()
{
    return processWide<State>();
}

Task<> fetch(QJsonObject occasion)
{
    auto reply = co_await Rpc::call("shop_personal_offers", occasion);
    // One retry at most, and only once there is a session again; if that fails too, the check
    // below ends the fetch.
    if (reply.error().isStaleAccount() && co_await AuthRepository::ensureSession())
        reply = co_await Rpc::call("shop_personal_offers", occasion);
    if (!reply)
        co_return;
    auto offers = readEach((*reply)["offers"], ShopPersonalOffer::fromJson);
    std::erase_if(offers, std::not_fn(&ShopPersonalOffer::isActive));
    state().offers.set(std::move(offers));
}

} // namespace

const Observable<std::vector<ShopPersonalOffer>>& activeOffers()
{
    return state().offers;
}

Task<> syncFromServer()
{
    if (BackendBootstrap::ready())
        co_await fetch({});
}

Task<> onMatchFinished(bool won)
{
    return fetch({{"event", "match_finished"}, {"won", won}});
}

Task<> onInsufficientCoins()
{
    return fetch({{"event", "insufficient_coins"}});
}

std::optional<ShopPersonalOffer> takeOfferToPresent()
{
    if (Clock::elapsed() < state().nextDialogAt)
        return std::nullopt;
    for (const auto& offer : state().offers.value()) {
        // Expiry is tested first, so that an offer that ran out since the fetch is not marked as
        // seen. The insert both tests and marks: its second is false for an id already in the set.
        if (offer.isActive() && state().seenIds.insert(offer.item.id).second) {
            state().nextDialogAt = Clock::elapsed() + dialogSpacing;
            return offer;
        }
    }
    return std::nullopt;
}

void resetForSignOut()
{
    state().seenIds.clear();
    state().nextDialogAt = {};
    state().offers.set({});
}

} // namespace ShopPersonalOfferService
