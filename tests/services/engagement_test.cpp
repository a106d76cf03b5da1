/*
 * Checks when the reminder to come back is due, what it says, and how it is scheduled and
 * withdrawn. The plan is a plain calculation from a time and an absence, while the service tests
 * run it on a fake notification system.
 */
#include "core/platform/app_lifecycle.h"
#include "services/notifications/engagement_notification_service.h"
#include "services/notifications/engagement_plan.h"
#include "services/notifications/engagement_texts.h"
#include "support/platform_doubles.h"
#include "support/test_environment.h"

namespace {

QDateTime inTehran(int day, QTime time)
{
    return {QDate(2026, 6, day), time, EngagementPlan::zoneFor(210min)};
}

} // namespace

TEST(Engagement, ComesAtTheFirstSlotThirtyHoursOn)
{
    // From 20:00, thirty hours lead to 02:00 on the 15th, so the 10:00 slot is next. From 15:30
    // they hit the 21:30 slot exactly, which still counts; one second more moves it to the next
    // morning.
    const std::pair<QTime, QDateTime> cases[]{
        {{20, 0}, inTehran(15, {10, 0})},
        {{8, 0}, inTehran(14, {14, 30})},
        {{15, 30}, inTehran(14, {21, 30})},
        {{15, 30, 1}, inTehran(15, {10, 0})},
    };
    for (const auto& [now, expected] : cases)
        EXPECT_EQ(EngagementPlan::next(inTehran(13, now), 0h).time, expected) << qPrintable(now.toString());
}

TEST(Engagement, WordsFollowTheTimeAway)
{
    using namespace EngagementTexts;
    // Each limit belongs to the longer absence: 24 h already gets the words for a day.
    for (const auto& [away, text] :
         {std::pair(23h, general[1]), {24h, afterADay}, {72h, afterTwoDays}, {168h, afterAWeek}})
        EXPECT_EQ(EngagementPlan::next(inTehran(13, {20, 0}), away).text, text());
}

TEST(Engagement, IsPutOffByEveryReturnAndCancelledBySignOut)
{
    const auto& scheduled = installDouble<FakeNotifications>().scheduled;
    // Before init a request to schedule does nothing.
    EngagementNotificationService::scheduleIfEnabled();
    EXPECT_FALSE(scheduled);
    EngagementNotificationService::init();
    EngagementNotificationService::scheduleIfEnabled();
    const auto first = scheduled.value().time;

    appLifecycle().set(AppLifecycleState::paused);
    // Returning a day later plans from that moment, so the reminder moves by one day.
    testClock().advance(24h);
    appLifecycle().set(AppLifecycleState::resumed);
    EXPECT_EQ(scheduled.value().time, first.addDays(1));

    EngagementNotificationService::resetForSignOut();
    EXPECT_FALSE(scheduled);
}

TEST(Engagement, IsAskedForAgainAfterTheSystemRefusedIt)
{
    auto& notifications = installDouble<FakeNotifications>();
    EngagementNotificationService::init();
    // A refusal must not be remembered as scheduled, or the second attempt would be skipped.
    notifications.refuses = true;
    EngagementNotificationService::scheduleIfEnabled();
    EXPECT_FALSE(notifications.scheduled);

    notifications.refuses = false;
    EngagementNotificationService::scheduleIfEnabled();
    EXPECT_TRUE(notifications.scheduled);
}
