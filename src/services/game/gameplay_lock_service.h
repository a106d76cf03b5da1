// Mirrors the server's lock, which allows a player one live match across all of their devices.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"

#include <QString>

namespace GameplayLockService {

// Another device holds the lock, and there is no match that this one could resume.
const Observable<bool>& locked();
bool isLocked();
// The match that holds the lock or can be resumed; empty when there is none. `liveMatchId` stands still during a match.
const Observable<QString>& liveMatchId();
QString activeMatchId();

// From now on the lock is also refreshed when the server says so, and handed back when the player leaves the table.
void startPolling();
void stopPolling();
// False without a session or a reply. While one runs, a second only answers whether a match is known.
Task<bool> refresh();
Task<> releaseForegroundLock();
void forgetMatch(const QString& matchId);

void resetForSignOut();

} // namespace GameplayLockService
