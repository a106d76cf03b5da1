// Whether the game server can be reached, from the system's network state and a periodic health check.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"

enum class BackendConnectionStatus { checking, online, unavailable };

namespace BackendConnectivityService {

const Observable<BackendConnectionStatus>& status();
bool isOnline();
// The system has had no network at all for a moment.
const Observable<bool>& radioOff();
// Rises each time the link comes up.
const Observable<int>& linkEpoch();

void startNetworkWatch();
void startMonitoring();
void stopMonitoring();

// Also takes in the server's maintenance and version notices. Answers whether the status is online afterwards.
Task<bool> checkHealth();

void markOnline();
void markOffline();
void markChecking();
// Offline, with the maintenance notice saying so.
void markUnreachable();

} // namespace BackendConnectivityService
