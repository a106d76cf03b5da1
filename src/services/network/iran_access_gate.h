// Asks whether the server admits the player's network, and looks for a VPN when it does not allow one.
#pragma once

#include "services/backend/nakama_client_service.h"

namespace IranAccessGate {

// What to tell the player in place of letting them in; nothing when they may play.
Task<std::optional<QString>> blockingMessage();

// An answer is remembered for a few seconds, and callers share one question.
Task<std::optional<AccessDecision>> serverDecision();
bool vpnIsActive();

} // namespace IranAccessGate
