// The player's own cups, which are remembered between runs, and the awards that have yet to be announced.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"
#include "services/hall_of_fame/hall_of_fame_cup.h"

namespace HallOfFameService {

// In the order in which they are earned.
const Observable<std::vector<HallOfFameCup>>& cups();
// A failure changes nothing.
Task<> refresh();
// Takes the server's view of the hall; anything but an object changes nothing.
void applyFromServer(const Json& view);

// The awards that no dialog has taken up yet, in the server's order.
std::vector<HallOfFamePendingItem> unpromptedPending();
void markPrompted(const QString& awardId);
// Drops the award. If the server does not hear of it, a later view brings it back.
Task<> acknowledge(QString awardId);
// Told one frame after a view has brought new awards.
const Event<>& promptDue();

} // namespace HallOfFameService
