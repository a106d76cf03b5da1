/*
 * Holds the one process-wide maintenance state and its two writers: a notice replaces the state
 * whole, while losing the server changes only the reachable flag.
 */
#include "services/maintenance/maintenance_service.h"

#include "core/process_wide.h"

namespace MaintenanceService {
namespace {

constexpr auto phaseNames = enumNames<MaintenancePhase>("normal", "scheduled", "downtime");

Observable<MaintenanceState>& current()
{
    return processWide<Observable<MaintenanceState>>();
}

} // namespace

const Observable<MaintenanceState>& state()
{
    return current();
}

void applyFromJson(const Json& notice)
{
    // A missing or unknown phase counts as normal. Without a block flag of its own, a notice
    // blocks new games in the other two phases; an explicit false keeps them open even then.
    const auto phase = phaseNames.parse(notice["phase"].raw().toString()).value_or(MaintenancePhase::normal);
    // serverReachable is left to its default of true, so taking a notice also ends an outage.
    current().set({
        .phase = phase,
        .blockNewGames = notice["block_new_games"].ifType<bool>().value_or(phase != MaintenancePhase::normal),
        .startsAt = notice["starts_at"].time(),
        .message = ServerMessage::fromJson(notice),
    });
}

void applyServerUnreachable()
{
    // Starts from a copy, so the phase, start time and message of the last notice outlive the
    // loss.
    auto next = current().value();
    next.serverReachable = false;
    current().set(next);
}

} // namespace MaintenanceService
