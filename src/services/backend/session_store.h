// The session's tokens between runs.
#pragma once

#include "services/backend/nakama_session.h"

namespace SessionStore {

// Tokens that are malformed or come from another server are wiped.
std::optional<NakamaSession> load();
void save(const NakamaSession& session);
void wipe();

} // namespace SessionStore
