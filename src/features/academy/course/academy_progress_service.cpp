/*
 * Keeps the player's completed lessons, bookmarks, reading progress and a copy of the reward's
 * state in the preferences. Each write goes through store, which then notifies changed(), and the
 * readers ask the preferences anew, so a listener that reads back sees the new value. The order of
 * the course decides what is open: currentLesson finds the first lesson not completed, and
 * isUnlocked compares path steps with it. The final reward is asked of the server, and its answer
 * is stored here too.
 */
#include "features/academy/course/academy_progress_service.h"

#include "core/data/preferences.h"
#include "core/process_wide.h"
#include "features/academy/course/academy_lesson.h"
#include "services/profile/user_level_service.h"
#include "services/rewards/rewards_repository.h"

namespace AcademyProgressService {
namespace {

const PreferenceKey<QStringList> completedKey{"academy_completed_lessons_v1"};
const PreferenceKey<QStringList> bookmarkedKey{"academy_bookmarked_lessons_v1"};
const PreferenceKey<bool> rewardClaimedKey{"academy_reward_claimed_cache_v1"};

// The lesson's id is part of the key, so a changed id in the course loses the progress stored
// under the old one.
PreferenceKey<double> progressKey(const QString& lessonId)
{
    return {"academy_reading_progress_v1_" + lessonId};
}

struct State {
    Event<> changed;
};

QStringList listOf(const PreferenceKey<QStringList>& key)
{
    return Preferences::get(key).value_or(QStringList());
}

// The type is taken from the key alone, and the value converts to it. The notice comes after the
// write, because listeners read the preferences again.
template <class T>
void store(const PreferenceKey<T>& key, const std::type_identity_t<T>& value)
{
    Preferences::set(key, value);
    processWide<State>().changed.notify();
}

} // namespace

const Event<>& changed()
{
    return processWide<State>().changed;
}

bool isCompleted(const QString& lessonId)
{
    return listOf(completedKey).contains(lessonId);
}

int completeLesson(const QString& lessonId)
{
    if (isCompleted(lessonId))
        return 0;
    // The progress is raised first, so when listeners hear of the completion the lesson already
    // reads as 1. The check above keeps an id from entering the list twice.
    setReadingProgress(lessonId, 1);
    store(completedKey, listOf(completedKey) << lessonId);
    return xpPerLesson;
}

double readingProgress(const QString& lessonId)
{
    return Preferences::get(progressKey(lessonId)).value_or(0);
}

void setReadingProgress(const QString& lessonId, double progress)
{
    // With 0.6 stored, 0.4 changes nothing and notifies nobody, while 1.2 is stored as 1.
    if (const double capped = std::min(progress, 1.0); capped > readingProgress(lessonId))
        store(progressKey(lessonId), capped);
}

bool isBookmarked(const QString& lessonId)
{
    return listOf(bookmarkedKey).contains(lessonId);
}

void toggleBookmark(const QString& lessonId)
{
    auto bookmarks = listOf(bookmarkedKey);
    if (!bookmarks.removeOne(lessonId))
        bookmarks << lessonId;
    store(bookmarkedKey, bookmarks);
}

int completedCount()
{
    return static_cast<int>(std::ranges::count_if(AcademyLessonsData::lessons(), isCompleted, &AcademyLesson::id));
}

const AcademyLesson* currentLesson()
{
    const auto& lessons = AcademyLessonsData::lessons();
    const auto found = std::ranges::find_if_not(lessons, isCompleted, &AcademyLesson::id);
    return found == lessons.end() ? nullptr : &*found;
}

bool isUnlocked(const AcademyLesson& lesson)
{
    const auto* current = currentLesson();
    // With steps 1 to 3 completed the current one is 4, so 1 to 4 are open and 5 is locked.
    // Without a current lesson all are open.
    return !current || lesson.pathStep <= current->pathStep;
}

bool rewardClaimed()
{
    return Preferences::get(rewardClaimedKey).value_or(false);
}

Task<> refreshRewardStatus()
{
    const auto claimed = (co_await RewardsRepository::academyRewardGet()).read([](const Json& reply) {
        return reply["claimed"].valueOr(false);
    });
    // This tests whether there was an answer, not what it said: a false is stored as well and
    // replaces a true, while a failed request leaves the stored value alone.
    if (claimed)
        store(rewardClaimedKey, *claimed);
}

Task<std::optional<int>> claimReward()
{
    // Nothing is sent while a lesson is left to complete or once the reward is known to be
    // claimed.
    if (currentLesson() || rewardClaimed())
        co_return std::nullopt;
    const auto xp = (co_await RewardsRepository::academyRewardClaim(completedCount())).read([](const Json& reply) {
        // The level is brought up to date before the claim is stored, so it is already done when
        // listeners of changed() run.
        UserLevelService::applyFromServer(reply["progression"]);
        store(rewardClaimedKey, true);
        return reply["xp"].valueOr(0);
    });
    co_return xp ? std::optional(*xp) : std::nullopt;
}

} // namespace AcademyProgressService
