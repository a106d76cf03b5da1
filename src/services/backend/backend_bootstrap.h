// Takes the client from its local start-up to being signed in and synchronised.
#pragma once

#include "core/async/event.h"
#include "core/async/task.h"

namespace BackendBootstrap {

// Checks the server, restores the session and synchronises. True when all of it ran; callers share one run.
Task<bool> init();
// The synchronisation alone, after the player has signed in.
Task<bool> completeAfterAuth();

// An init() is running; settled() waits until none is.
bool inFlight();
Task<> settled();

// The player has been synchronised since signing in.
bool ready();
// The last run ended without a session, so the player has to choose how to sign in.
bool needsSignIn();

// Once for each sign-in, when the prompts that waited for it (wallet inbox, then hall of fame) may be queued.
const Event<>& promptsDue();

void resetForSignOut();

} // namespace BackendBootstrap
