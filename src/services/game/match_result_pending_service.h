// The results of matches that ended while the player was away, until each has been shown on the home screen.
#pragma once

#include "core/async/event.h"
#include "core/async/task.h"
#include "core/data/json.h"

struct DeferredMatchResult {
    // One of the two may be empty.
    QString id;
    QString matchId;
    bool won = false;
    qint64 coinDelta = 0;
    qint64 cupDelta = 0;
};

namespace MatchResultPendingService {

// Replaces the list by the `match_results` of a synchronisation. Throws JsonError.
void applyFromServer(const Json& results);
// In the server's order.
const QList<DeferredMatchResult>& pending();
bool hasUnpromptedItems();
// By the id of the result or of its match. It stays hidden even if the server does not hear of it.
Task<> acknowledge(QString id);

// Set by the home screen while it is shown, and by whoever shows the results while they do.
void setHomeReady(bool ready);
bool homeReady();
void setPresenting(bool presenting);
// Results are waiting, the home screen is ready for them, and none is being shown.
bool canPrompt();
// After the next frame, if it can prompt then, tells `promptDue`.
void schedulePromptIfNeeded();
const Event<>& promptDue();

void resetForSignOut();

} // namespace MatchResultPendingService
