// One desktop notification that the system shows at a set time, whether or not the client still runs.
#pragma once

#include "core/platform/platform.h"

#include <QDateTime>

struct ScheduledNotification {
    QString title;
    QString text;
    QDateTime time;

    bool operator==(const ScheduledNotification&) const = default;
};

class LocalNotifications : public PlatformService {
public:
    static constexpr auto channel = "hokm/local-notifications";

    // Takes the place of the one scheduled before, in this run or an earlier one. False when the system cannot.
    virtual bool schedule(const ScheduledNotification& notification) = 0;
    virtual void cancel() = 0;
};
