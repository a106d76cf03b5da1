/*
 * Works out the time and words of the next invitation. next() adds the quiet time, firstSlotFrom()
 * moves on to a listed time of day, and messageFor() picks the text. The slots are read in the
 * zone of the given time, so the caller converts it with zoneFor() first.
 */
#include "services/notifications/engagement_plan.h"

#include "services/notifications/engagement_texts.h"

namespace EngagementPlan {
namespace {

constexpr Milliseconds quietTime = 30h;
// Must stay in ascending order, because firstSlotFrom() takes the first one that fits.
constexpr Milliseconds timesOfDay[]{10h, 14h + 30min, 18h, 21h + 30min};

constexpr std::pair<std::chrono::minutes, const char*> zonesByOffset[]{
    {210min, "Asia/Tehran"},   {3h, "Europe/Moscow"},        {2h, "Europe/Berlin"}, {1h, "Europe/London"}, {0h, "UTC"},
    {-5h, "America/New_York"}, {-8h, "America/Los_Angeles"},
};

const char* zoneNameFor(std::chrono::seconds utcOffset)
{
    for (const auto& [offset, name] : zonesByOffset) {
        if (offset == utcOffset)
            return name;
    }
    return currentLanguage() == Language::fa ? "Asia/Tehran" : "UTC";
}

QDateTime firstSlotFrom(const QDateTime& earliest)
{
    // The second day is needed after the last slot: from 22:00 the search ends at 10:00 the next
    // morning.
    for (const auto date : {earliest.date(), earliest.date().addDays(1)}) {
        for (const auto time : timesOfDay) {
            const QDateTime slot(date, QTime::fromMSecsSinceStartOfDay(int(time.count())), earliest.timeZone());
            if (slot >= earliest)
                return slot;
        }
    }
    return earliest;
}

const LocalizedText& messageFor(const QDateTime& time, Milliseconds timeAway)
{
    using namespace EngagementTexts;
    // The longest absence is tested first, since a week also passes the shorter tests.
    if (timeAway >= std::chrono::weeks(1))
        return afterAWeek;
    if (timeAway >= 48h)
        return afterTwoDays;
    if (timeAway >= 24h)
        return afterADay;
    // Depends on the slot alone, so planning the same slot again gives the same text: on the 14th
    // at 18:00, (14 + 18) % 8 picks entry 0.
    return general[(time.date().day() + time.time().hour()) % std::size(general)];
}

} // namespace

QTimeZone zoneFor(std::chrono::seconds utcOffset)
{
    const QTimeZone zone(zoneNameFor(utcOffset));
    // Falls back to UTC when the system's zone data lacks the name.
    return zone.isValid() ? zone : QTimeZone::utc();
}

ScheduledNotification next(const QDateTime& now, Milliseconds timeAway)
{
    const auto time = firstSlotFrom(now.addMSecs(quietTime.count()));
    return {.title = EngagementTexts::title(), .text = messageFor(time, timeAway)(), .time = time};
}

} // namespace EngagementPlan
