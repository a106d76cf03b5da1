// Keeps the player's language and sound settings the same on the server as on this device.
#pragma once

#include "core/async/task.h"
#include "core/data/json.h"

namespace UserSettingsRepository {

// From now on, every setting that the player changes is sent to the server.
void mirrorLocalChanges();
Task<> pushToServer();

// Settings that equal the last ones applied are skipped, so they cannot undo a change that is still on its way.
void applyFromServer(const Json& settings);
// Sends the local settings when the server lacks some.
void pushIfIncomplete(const Json& settings);

void resetForSignOut();

} // namespace UserSettingsRepository
