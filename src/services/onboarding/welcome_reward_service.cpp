/*
 * Asks the server about the pack, claims it and passes the granted values on to the balance, VIP
 * and level services. The other calls put the same question through ask(), and the stored flag
 * stands in for the server when isEligible() gets no reply. claim() checks eligibility, makes the
 * claim, applies the grant and sets the flag last.
 */
#include "services/onboarding/welcome_reward_service.h"

#include "core/data/preferences.h"
#include "services/backend/rpc.h"
#include "services/profile/user_level_service.h"
#include "services/vip/vip_subscription_service.h"
#include "services/wallet/balance_service.h"

namespace WelcomeRewardService {
namespace {

const PreferenceKey<bool> claimedKey{"welcome_reward_claimed"};

Task<RpcResult> ask()
{
    return Rpc::call("welcome_reward_get");
}

bool saysEligible(const Json& reply)
{
    return reply["eligible"].ifType<bool>() == true;
}

WelcomeRewardOffer readOffer(const Json& reply)
{
    // The offer object itself is required, while a missing amount counts as zero.
    const Json offer = reply["offer"].required<QJsonObject>();
    return {.coins = offer["coins"].valueOr<qint64>(0),
            .giftTickets = offer["gift_tickets"].valueOr(0),
            .vipDays = offer["vip_days"].valueOr(0)};
}

// Unlike a purchase, the pack sets both balances it names, a missing one to nothing, and leaves the cups alone.
void applyGrant(const Json& reply)
{
    if (const Json balances = reply["balances"]; balances.isObject()) {
        UserCoinService::applyFromServer(balances["coins"].ifType<qint64>().value_or(0));
        UserAsService::applyFromServer(balances["as"].ifType<qint64>().value_or(0));
    }
    if (reply["vip"].isObject())
        VipSubscriptionService::applyFromServer(VipSubscriptionSnapshot::fromJson(reply["vip"]));
    UserLevelService::applyFromServer(reply["progression"]);
}

} // namespace

Task<> syncFromServer()
{
    // A failed call leaves the flag as it was. A reply in which "eligible" is missing or not a
    // boolean counts as a no and sets it.
    if (const auto reply = co_await ask(); reply && !saysEligible(*reply))
        Preferences::set(claimedKey, true);
}

Task<bool> isEligible()
{
    const auto reply = co_await ask();
    co_return reply ? saysEligible(*reply) : Preferences::get(claimedKey) != true;
}

Task<std::optional<WelcomeRewardOffer>> fetchOffer()
{
    // A failed call becomes an empty reply, which has no offer to read.
    co_return tryRead((co_await ask()).valueOr({}), readOffer);
}

Task<bool> claim()
{
    if (!co_await isEligible())
        co_return false;
    const auto reply = co_await Rpc::call("welcome_reward_claim");
    // The flag is still unset here, so a failed claim does not stop a later attempt.
    if (!reply)
        co_return false;
    applyGrant(*reply);
    Preferences::set(claimedKey, true);
    co_return true;
}

} // namespace WelcomeRewardService
