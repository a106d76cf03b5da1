/*
 * Fills the academy's home from the course and the stored progress. refresh() builds the rows of
 * both lists and then emits changed(); it runs at construction, when a topic is selected, and when
 * the progress or the language changes. The getters keep no results but work them out at each
 * read, so that signal is enough to bring the screen up to date. Opening a lesson first asks
 * whether it is unlocked, and claiming the reward ends in a toast or in a fresh look at the
 * server's state.
 */
#include "features/academy/home/academy_view_model.h"

#include "features/academy/academy_strings.h"
#include "features/academy/course/academy_progress_service.h"
#include "services/navigation/navigator.h"
#include "services/toast/app_top_toast.h"

namespace Progress = AcademyProgressService;

namespace {

int lessonCount()
{
    return static_cast<int>(AcademyLessonsData::lessons().size());
}

LessonRow rowOf(const AcademyLesson& lesson)
{
    // The level's number is also its place in the labels, so these must follow the order of
    // AcademyLevel.
    const auto level = static_cast<int>(lesson.level);
    return {
        .step = lesson.pathStep,
        .title = lesson.title,
        .shortTitle = lesson.shortTitle,
        .subtitle = lesson.subtitle,
        .heroCardId = lesson.heroCard.id(),
        .level = level,
        .levelLabel = AcademyStrings::levels[level](),
        .minutes = AcademyStrings::readMinutesShort(QString::number(lesson.readMinutes)),
        .done = Progress::isCompleted(lesson.id),
        .locked = !Progress::isUnlocked(lesson),
        .bookmarked = Progress::isBookmarked(lesson.id),
        .progress = Progress::readingProgress(lesson.id),
    };
}

} // namespace

AcademyViewModel::AcademyViewModel()
    : ScreenViewModel({.view = "Academy/AcademyScreen"})
{
    watch(Progress::changed(), [this] { refresh(); });
    watch(appLanguage(), [this] { refresh(); });
    refresh();
    // This is not waited for. The screen starts with the stored state, and when the server's
    // answer is stored the watch above refreshes it.
    Progress::refreshRewardStatus();
}

int AcademyViewModel::xp() const
{
    // Derived from the completed lessons and not stored by itself: 3 lessons make 75.
    return Progress::completedCount() * Progress::xpPerLesson;
}

double AcademyViewModel::progress() const
{
    // Without the cast the whole-number division would give 0 until the last lesson was completed.
    return double(Progress::completedCount()) / lessonCount();
}

QString AcademyViewModel::playerLevel() const
{
    return AcademyStrings::playerLevelLabel(Progress::completedCount(), lessonCount());
}

QString AcademyViewModel::percent() const
{
    return AcademyStrings::readProgressPercent(progress());
}

QString AcademyViewModel::completedCount() const
{
    return AcademyStrings::lessonsCompletedCount(QString::number(Progress::completedCount()),
                                                 QString::number(lessonCount()));
}

QString AcademyViewModel::currentTitle() const
{
    const auto* lesson = Progress::currentLesson();
    return lesson ? lesson->title : QString();
}

QString AcademyViewModel::recommendation() const
{
    return AcademyStrings::recommendedBody(Progress::completedCount());
}

bool AcademyViewModel::rewardClaimed() const
{
    return Progress::rewardClaimed();
}

QString AcademyViewModel::rewardLabel() const
{
    // The label shows what the whole course is worth, so 10 lessons would read 250. The toast
    // after a claim shows the amount from the server's reply instead.
    const auto reward = QString::number(lessonCount() * Progress::xpPerLesson);
    if (rewardClaimed())
        return AcademyStrings::rewardClaimedWithXp(reward);
    return m_claiming ? AcademyStrings::claimingReward() : AcademyStrings::claimReward(reward);
}

QStringList AcademyViewModel::topics() const
{
    // "All" takes index 0 and so moves each category up by one, which refresh() counts on.
    QStringList labels{AcademyStrings::topicsAll()};
    for (const auto& category : AcademyStrings::categories)
        labels << category();
    return labels;
}

void AcademyViewModel::selectTopic(int topic)
{
    m_topic = topic;
    refresh();
}

void AcademyViewModel::openLesson(int step)
{
    const auto& lesson = *AcademyLessonsData::byPathStep(step);
    if (Progress::isUnlocked(lesson))
        Navigator::push(Routes::academyLesson, lesson);
    else
        AppTopToast::show(AcademyStrings::lessonLocked(), {.icon = ToastIcon::locked});
}

void AcademyViewModel::openCurrentLesson()
{
    if (const auto* lesson = Progress::currentLesson())
        openLesson(lesson->pathStep);
}

void AcademyViewModel::refresh()
{
    std::vector<LessonRow> path;
    std::vector<LessonRow> ofTopic;
    for (const auto& lesson : AcademyLessonsData::lessons()) {
        path.push_back(rowOf(lesson));
        // Topic 0 takes in all lessons. Otherwise topic 3 stands for trumpChoice, whose value is
        // 2.
        if (m_topic == 0 || m_topic == static_cast<int>(lesson.category) + 1)
            ofTopic.push_back(path.back());
    }
    m_path.replace(std::move(path));
    m_lessons.replace(std::move(ofTopic));
    Q_EMIT changed();
}

Task<> AcademyViewModel::claimReward()
{
    // A second tap while the server is being asked ends here, since the flag is set before the
    // wait.
    if (m_claiming)
        co_return;
    update(m_claiming, true);
    const auto granted = co_await Progress::claimReward();
    update(m_claiming, false);
    if (granted)
        co_return AppTopToast::show(AcademyStrings::claimSuccess(QString::number(*granted)),
                                    {.icon = ToastIcon::reward});

    // No grant can also mean that the reward was claimed before, perhaps without this device
    // knowing. So the state is asked for again, and the failure is shown only if the reward still
    // counts as unclaimed.
    co_await Progress::refreshRewardStatus();
    if (!rewardClaimed())
        AppTopToast::show(AcademyStrings::claimFailed(), {.icon = ToastIcon::offline});
}
