// The calls that change the player's own profile on the server.
#pragma once

#include "services/backend/nakama_client_service.h"

enum class DisplayNameUpdateResult { success, failed, inappropriate, notEnoughAs, invalid };

namespace ProfileRepository {

// On success the name, the balances and the free edits are applied; a refusal applies nothing.
Task<DisplayNameUpdateResult> updateDisplayName(QString name);
// Tells the server which avatar the player has now.
Task<AccountUpdateResult> pushAvatarOnly();
// Sends a profile that was set up while the server could not be told.
Task<> pushLocalProfileIfNeeded();

// Counts a finished private match; `mode` is "period" or "exclusive".
Task<bool> recordCasualMatch(QString matchId, QString mode, bool won);

} // namespace ProfileRepository
