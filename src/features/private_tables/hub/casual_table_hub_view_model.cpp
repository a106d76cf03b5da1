#include "features/private_tables/hub/casual_table_hub_view_model.h"

#include "core/async/waiting.h"
#include "services/game/active_match_resume_prompt.h"
#include "services/game/entry_texts.h"
#include "services/game/gameplay_lock_service.h"
#include "services/game/room_entry_lock.h"
#include "services/maintenance/maintenance_guard.h"
#include "services/navigation/navigator.h"
#include "services/tables/casual_table_entry.h"
#include "services/toast/app_top_toast.h"
#include "services/vip/vip_subscription_service.h"

#include <QPointer>

namespace {

// Runs apart from the page, so that it ends even when the page is gone: a room that was opened for a page that
// closed meanwhile is left at once, or the player would sit at a table, perhaps with a stake, that nobody shows.
Task<TableEntryResult> keepWhileShown(Task<TableEntryResult> opening, QPointer<CasualTableHubViewModel> page)
{
    auto opened = co_await opening;
    if (opened && (!page || page->isClosed())) {
        if (opened->connection)
            co_await opened->connection->dispose(true);
        co_return TableEntryRefusal::failed;
    }
    co_return opened;
}

} // namespace

CasualTableHubViewModel::CasualTableHubViewModel(CasualTableKind kind, ScreenOptions options)
    : ScreenViewModel(std::move(options))
    , m_kind(kind)
{
    follow(VipSubscriptionService::subscription());
}

bool CasualTableHubViewModel::vipActive() const
{
    // Only reads: the verbs are what forget a period that has run out, which a binding must not cause.
    return VipSubscriptionService::isActive();
}

Task<> CasualTableHubViewModel::create(ExclusiveTableDraft draft)
{
    return enter(TableEntryAction::create, [draft] { return CasualTableEntry::create(draft); });
}

Task<> CasualTableHubViewModel::create(PeriodTableDraft draft)
{
    return enter(TableEntryAction::create, [draft] { return CasualTableEntry::create(draft); });
}

Task<> CasualTableHubViewModel::join(QString tableNumber)
{
    return enter(TableEntryAction::join,
                 [kind = m_kind, tableNumber] { return CasualTableEntry::join(kind, tableNumber); });
}

Task<bool> CasualTableHubViewModel::mayEnter()
{
    if (m_kind == CasualTableKind::friendly && !isPeriodVipActive())
        co_return false;
    if (MaintenanceGuard::tryBlockNewGame())
        co_return false;
    co_await GameplayLockService::refresh();
    if (!GameplayLockService::isLocked() && GameplayLockService::activeMatchId().isEmpty())
        co_return true;
    if (co_await ActiveMatchResumePrompt::enterActiveIfAny(*this) || isClosed())
        co_return false;
    if (!GameplayLockService::isLocked())
        co_return true;
    AppTopToast::show(activeGameText(), {.icon = ToastIcon::otherGame});
    co_return false;
}

Task<> CasualTableHubViewModel::enter(TableEntryAction action, std::function<Task<TableEntryResult>()> open)
{
    co_await guarded(RoomEntryLock::run([this, action, open] { return enterUnlocked(action, open); }));
}

Task<> CasualTableHubViewModel::enterUnlocked(TableEntryAction action, std::function<Task<TableEntryResult>()> open)
{
    if (!co_await mayEnter() || isClosed())
        co_return;
    const auto opened = co_await keepWhileShown(open(), this);
    if (isClosed())
        co_return;
    if (!opened) {
        const auto icon = action == TableEntryAction::join ? ToastIcon::notFound : ToastIcon::failure;
        AppTopToast::show(entryFailureText(m_kind, action, opened.error()), {.icon = icon});
        co_return;
    }
    Navigator::push(m_kind == CasualTableKind::exclusive ? Routes::exclusivePlay : Routes::periodPlay, *opened);
}
