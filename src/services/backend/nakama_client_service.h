// The one session of the process: restored, refreshed, opened and wiped here, and used for the account's own calls.
#pragma once

#include "core/async/generation.h"
#include "core/logging/log_context.h"
#include "services/backend/nakama_api.h"

enum class AccountUpdateResult { success, failed, inappropriate };
enum class AccessDecision { allowed, disabled, denied };

namespace NakamaClientService {

// A session is held, and one of its two tokens is still good.
bool hasSession();
// Both are empty while signed out.
QString userId();
QString accessToken();
// Stale once the session has been wiped or belongs to another account. A refresh does not count.
Generation::Ticket signIn();
LogContext logContext();

// True when the access token can be used, after refreshing it if need be.
Task<bool> ensureValidSession();
void clearSession();
// Drops the session and takes a new device id, as for a new account.
void rotateDeviceIdentity();
Task<> clearSessionAndDeviceIdentity();

// A failure leaves the session that was held in place.
Task<ServerResult<NakamaSession>> authenticate(Credentials credentials);

Task<ServerResult<NakamaAccount>> getAccount();
Task<AccountUpdateResult> updateAccount(QJsonObject fields);
// Failures of these two are only logged.
Task<> linkCurrentDevice();
Task<> unlinkCurrentDevice();

// Asks whether the server admits players from this network; nothing when it does not say.
Task<std::optional<AccessDecision>> probeAccess();

} // namespace NakamaClientService
