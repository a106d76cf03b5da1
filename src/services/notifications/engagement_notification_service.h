// Keeps one notification scheduled that invites the player back after a day or more away.
#pragma once

namespace EngagementNotificationService {

// From now on, every return to the foreground puts the notification off.
void init();
// Does nothing before init().
void scheduleIfEnabled();
void resetForSignOut();

} // namespace EngagementNotificationService
