/*
 * Keeps one process-wide snapshot of the player's union and sends each change through perform,
 * which waits for the server and then either names the error or reloads the snapshot. The actions
 * do not edit the snapshot themselves: it is set by refreshState and when the local account cache
 * is cleared. It starts out as loading and stays so until somebody calls refreshState. The table
 * of union refusals serves both ways, from server error to error code and from code to text.
 */
#include "services/unions/union_service.h"

#include "core/async/generation.h"
#include "core/process_wide.h"
#include "services/account/local_account_cache_service.h"
#include "services/backend/failure_text.h"
#include "services/unions/union_refusals.h"
#include "services/unions/union_repository.h"
#include "services/wallet/wallet_sync_service.h"

namespace UnionService {

namespace {

struct State : Owner {
    Observable<UnionSnapshot> snapshot{{.loading = true}};
    Generation account;

    State()
    {
        watch(LocalAccountCacheService::cleared(), [this] {
            // Advancing comes first so that requests still under way for the old account are
            // already stale when the empty snapshot goes out. An observer that answers it with
            // refreshState then gets a ticket for the new account.
            account.advance();
            snapshot.set({.loading = true});
        });
    }
};

State& state()
{
    return processWide<State>();
}

UnionActionError classify(const ServerError& error)
{
    const auto* found = std::ranges::find_if(unionRefusals, [&](const auto& one) { return error.names(one.refusal); });
    return found == std::end(unionRefusals) ? UnionActionError::unknown : found->error;
}

Task<UnionActionResult> perform(Task<RpcResult> action)
{
    const auto reply = co_await action;
    if (!reply)
        co_return {classify(reply.error())};
    // The figures in the reply reach the wallet before the union is reloaded, so they have been
    // handled by the time the new snapshot appears.
    runGuarded([&] { WalletSyncService::applyReported(*reply); });
    // A reload that fails does not turn the action into a failure: the result is still ok, and the
    // snapshot's failed flag tells of the reload.
    co_await refreshState();
    co_return {};
}

} // namespace

const Observable<UnionSnapshot>& snapshot()
{
    return state().snapshot;
}

Task<> refreshState()
{
    // Taken before the wait, so that it belongs to the account the request is made for.
    const auto ticket = state().account.current();
    auto refreshing = snapshot().value();
    refreshing.loading = true;
    refreshing.failed = false;
    state().snapshot.set(std::move(refreshing));

    const auto reply = co_await UnionRepository::state();
    // A reply that comes after the account was cleared is dropped, which leaves the loading
    // snapshot in place. A failure replaces the whole snapshot, so the last known union goes with
    // it.
    if (!ticket.isStale())
        state().snapshot.set(reply.valueOr({.failed = true}));
}

Task<UnionActionResult> join(QString unionId)
{
    return perform(UnionRepository::join(std::move(unionId)));
}

Task<UnionActionResult> leave()
{
    return perform(UnionRepository::leave());
}

Task<UnionActionResult> deleteUnion()
{
    return perform(UnionRepository::deleteUnion());
}

Task<UnionActionResult> create(UnionForm form)
{
    return perform(UnionRepository::create(std::move(form)));
}

Task<UnionActionResult> update(UnionForm form)
{
    return perform(UnionRepository::update(std::move(form)));
}

Task<UnionActionResult> applyMemberRole(UnionAdminAccessOption role, QString userId)
{
    // This refers into the live snapshot, which perform replaces. The union's id is passed by
    // value before that wait, and the reference is not read afterwards.
    const auto& myUnion = snapshot().value().myUnion;
    if (!myUnion || myUnion->unionId.isEmpty())
        co_return {UnionActionError::unknown};
    co_return co_await perform(UnionRepository::updateMember(myUnion->unionId, userId, role));
}

std::vector<UnionAdminAccessOption> selectableRoles(bool viewerIsOwner, UnionAdminAccessOption currentRole)
{
    using enum UnionAdminAccessOption;
    // Ownership is offered only to an owner who looks at somebody else's role. For the owner's own
    // row, and for a viewer who is not the owner, the list starts at admin.
    if (viewerIsOwner && currentRole != owner)
        return {owner, admin, member, removeFromTeam};
    return {admin, member, removeFromTeam};
}

QString errorMessage(UnionActionError error)
{
    // none and unknown have no row, so both give the general failure text. Check ok() before
    // asking for a message.
    const auto* found = std::ranges::find(unionRefusals, error, &UnionRefusal::error);
    return found == std::end(unionRefusals) ? requestFailedText() : found->message();
}

} // namespace UnionService
