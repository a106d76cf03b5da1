/*
 * Keeps the VIP period both in an observable and in the preferences, as two millisecond
 * timestamps. The observable starts from the stored period, and applyFromServer then changes both
 * together. A period that runs out stays in the observable until refresh or another
 * applyFromServer replaces it, so isActive compares the expiry with the clock on each call.
 */
#include "services/vip/vip_subscription_service.h"

#include "core/data/preferences.h"
#include "core/process_wide.h"

std::optional<VipSubscriptionSnapshot> VipSubscriptionSnapshot::fromJson(const Json& vip)
{
    const auto expiry = vip["expires_at"].time();
    if (!expiry)
        return std::nullopt;
    // Without a start the period is taken to have begun one day before it ends: an expiry on the
    // 10th gives a start on the 9th.
    return VipSubscriptionSnapshot{vip["started_at"].time().value_or(expiry->addDays(-1)), *expiry};
}

namespace VipSubscriptionService {
namespace {

const PreferenceKey<qint64> startKey{"vip_subscription_start"};
const PreferenceKey<qint64> expiryKey{"vip_subscription_expiry"};

void forgetStoredPeriod()
{
    Preferences::remove(startKey);
    Preferences::remove(expiryKey);
}

std::optional<VipSubscriptionSnapshot> loadActivePeriod()
{
    const auto start = Preferences::get(startKey);
    const auto expiry = Preferences::get(expiryKey);
    // An empty optional compares as less than any number, so a missing expiry fails here just as a
    // past one does. Whatever half of the period is left is then removed as well.
    if (start && expiry > Clock::now().toMSecsSinceEpoch())
        return VipSubscriptionSnapshot{QDateTime::fromMSecsSinceEpoch(*start), QDateTime::fromMSecsSinceEpoch(*expiry)};
    forgetStoredPeriod();
    return std::nullopt;
}

struct State {
    Observable<std::optional<VipSubscriptionSnapshot>> subscription{loadActivePeriod()};
};

} // namespace

const Observable<std::optional<VipSubscriptionSnapshot>>& subscription()
{
    return processWide<State>().subscription;
}

bool isActive()
{
    const auto& period = subscription().value();
    return period && period->isActive();
}

void applyFromServer(const std::optional<VipSubscriptionSnapshot>& period)
{
    auto& subscription = processWide<State>().subscription;
    if (period) {
        Preferences::set(startKey, period->startedAt.toMSecsSinceEpoch());
        Preferences::set(expiryKey, period->expiresAt.toMSecsSinceEpoch());
    } else {
        forgetStoredPeriod();
    }
    subscription.set(period);
}

void refresh()
{
    if (!isActive())
        applyFromServer(std::nullopt);
}

} // namespace VipSubscriptionService
