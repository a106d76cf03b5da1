/*
 * Keeps the week and its count in the preferences; a stored week other than the current one counts
 * as zero.
 */
#include "services/auth/guest_sign_in_limit_service.h"

#include "core/async/clock.h"
#include "core/data/preferences.h"

namespace GuestSignInLimitService {
namespace {

constexpr int weeklyLimit = 2;
const PreferenceKey<QString> weekKey{"guest_sign_in_week"};
const PreferenceKey<int> countKey{"guest_sign_in_count"};

QString weekStartUtc()
{
    const auto today = Clock::now().date();
    // Monday is 1, so a Wednesday (3) goes back two days and a Sunday (7) six.
    return today.addDays(Qt::Monday - today.dayOfWeek()).toString(Qt::ISODate);
}

int countThisWeek()
{
    return Preferences::get(weekKey) == weekStartUtc() ? Preferences::get(countKey).value_or(0) : 0;
}

} // namespace

bool canSignIn()
{
    return countThisWeek() < weeklyLimit;
}

void recordSuccess()
{
    // The count has to be written before the week: with the new week stored first, last week's
    // count would be taken for this week's.
    Preferences::set(countKey, countThisWeek() + 1);
    Preferences::set(weekKey, weekStartUtc());
}

QStringList counterKeys()
{
    return {weekKey.name, countKey.name, "guest_sign_in_day"};
}

} // namespace GuestSignInLimitService
