// When to invite the player back, and in what words.
#pragma once

#include "core/async/clock.h"
#include "core/platform/local_notifications.h"

#include <QTimeZone>

namespace EngagementPlan {

// The zone whose times of day are used for a machine with that offset from UTC.
QTimeZone zoneFor(std::chrono::seconds utcOffset);

// At the first of four times of day, in the zone of `now`, that is at least 30 hours off.
ScheduledNotification next(const QDateTime& now, Milliseconds timeAway);

} // namespace EngagementPlan
