#include "services/match/moves/hokm_recent_quick_messages.h"

#include "core/data/preferences.h"
#include "core/process_wide.h"
#include "hokm/chat/hokm_quick_messages.h"
#include "services/backend/nakama_client_service.h"
#include "services/vip/vip_subscription_service.h"

namespace HokmRecentQuickMessages {
namespace {

constexpr int maxRecent = 12;

struct State {
    Subscription vipWatch;
};

// Puts the ids in front of the stored ones, prunes the list and gives it.
QStringList update(const QStringList& newest)
{
    const auto userId = NakamaClientService::userId().trimmed();
    if (userId.isEmpty())
        return {};
    const PreferenceKey<QStringList> key{"hokm_recent_quick_messages." + userId};
    const auto stored = Preferences::get(key).value_or(QStringList());
    auto kept = visibleIds(newest + stored, VipSubscriptionService::isActive());
    if (kept != stored)
        Preferences::set(key, kept);
    return kept;
}

} // namespace

QStringList load()
{
    return update({});
}

void remember(const QString& id)
{
    update({id});
}

void watchVipExpiry()
{
    if (auto& watch = processWide<State>().vipWatch; !watch.isActive())
        watch = VipSubscriptionService::subscription().subscribe([] { load(); });
}

QStringList visibleIds(const QStringList& ids, bool premiumAllowed)
{
    QStringList visible;
    for (const auto& message : HokmQuickMessagesData::recent(ids)) {
        if (visible.size() < maxRecent && (premiumAllowed || !message.requiresVip()) && !visible.contains(message.id))
            visible << message.id;
    }
    return visible;
}

} // namespace HokmRecentQuickMessages
