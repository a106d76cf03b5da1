/*
 * Keeps the blocked flag in process-wide state and the support ticket's id as a preference.
 * applyFromServer ties the two together: a block leaves the id alone, and lifting it drops both.
 */
#include "services/account/account_blocked_service.h"

#include "core/data/stored.h"
#include "core/process_wide.h"
#include "services/account/player_state_repository.h"

namespace AccountBlockedService {
namespace {

const PreferenceKey<QString> ticketKey{"account_blocked_support_ticket_id"};

struct State {
    Stored<bool> blocked{"account_blocked"};
};

} // namespace

const Observable<bool>& isBlocked()
{
    return processWide<State>().blocked.observable();
}

void applyFromServer(bool blocked)
{
    if (blocked) {
        processWide<State>().blocked.set(true);
    } else {
        Preferences::remove(ticketKey);
        processWide<State>().blocked.reset();
    }
}

Task<> refreshFromServer()
{
    // Takes just the flag from the synchronised state; when the sync fails, the flag stays as it
    // was.
    if (const auto player = co_await PlayerStateRepository::sync())
        applyFromServer(player->accountBlocked);
}

void saveSupportTicketId(const QString& id)
{
    // An empty id does not overwrite one saved earlier.
    if (!id.isEmpty())
        Preferences::set(ticketKey, id);
}

QString readSupportTicketId()
{
    return Preferences::get(ticketKey).value_or(QString());
}

} // namespace AccountBlockedService
