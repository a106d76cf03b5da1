/*
 * Drives the screen of one lesson from a copy of it. Scrolling moves m_progress in memory, and
 * closing the screen hands it to the progress service; bookmarks and completion go to the service
 * at once. The service keeps the higher progress, so the writes on showing and on closing need no
 * check of their own.
 */
#include "features/academy/lesson/academy_lesson_view_model.h"

#include "features/academy/academy_strings.h"
#include "features/academy/course/academy_progress_service.h"
#include "services/navigation/navigator.h"

namespace Progress = AcademyProgressService;

namespace {

// Enough for the academy's home to show the lesson as begun.
constexpr double startMark = 0.02;

} // namespace

AcademyLessonViewModel::AcademyLessonViewModel(AcademyLesson lesson)
    : ScreenViewModel({.view = "Academy/AcademyLessonScreen"})
    , m_lesson(std::move(lesson))
    , m_progress(Progress::readingProgress(m_lesson.id))
{
    follow(Progress::changed());
}

QVariantList AcademyLessonViewModel::sections() const
{
    QVariantList sections;
    for (const auto& section : m_lesson.sections)
        sections << QVariant::fromValue(section);
    return sections;
}

QString AcademyLessonViewModel::levelLabel() const
{
    return AcademyStrings::levels[level()]();
}

QString AcademyLessonViewModel::readingTime() const
{
    return AcademyStrings::readMinutes(m_lesson.readMinutes, QString::number(m_lesson.readMinutes));
}

bool AcademyLessonViewModel::bookmarked() const
{
    return Progress::isBookmarked(m_lesson.id);
}

bool AcademyLessonViewModel::completed() const
{
    return Progress::isCompleted(m_lesson.id);
}

QString AcademyLessonViewModel::completedCount() const
{
    const auto lessons = AcademyLessonsData::lessons().size();
    // The total chooses the form of the phrase; the completed count is merely filled in.
    return AcademyStrings::lessonsCompleted.form(lessons).arg(QString::number(Progress::completedCount()),
                                                              QString::number(lessons));
}

QString AcademyLessonViewModel::nextLabel() const
{
    // On the last lesson this asks for a step past the end, gets null and leaves the label empty.
    const auto* next = AcademyLessonsData::byPathStep(m_lesson.pathStep + 1);
    return next ? AcademyStrings::nextLesson(next->shortTitle) : QString();
}

QString AcademyLessonViewModel::percent() const
{
    return AcademyStrings::readProgressPercent(m_progress);
}

void AcademyLessonViewModel::scrolledTo(double fraction)
{
    // Scrolling back does not lower the mark: after 0.5, a 0.3 is dropped without a signal.
    if (fraction <= m_progress)
        return;
    m_progress = std::min(fraction, 1.0);
    Q_EMIT progressChanged();
}

void AcademyLessonViewModel::toggleBookmark()
{
    Progress::toggleBookmark(m_lesson.id);
}

void AcademyLessonViewModel::complete()
{
    // A first completion earns 25. For a lesson that was already completed the answer is 0, which
    // also replaces an amount shown before.
    update(m_earnedXp, Progress::completeLesson(m_lesson.id));
}

void AcademyLessonViewModel::openNext()
{
    // The next lesson is looked up in the current language, even if this one was opened in
    // another.
    if (const auto* next = AcademyLessonsData::byPathStep(m_lesson.pathStep + 1))
        Navigator::replace(*this, Routes::academyLesson, *next);
}

void AcademyLessonViewModel::onShown()
{
    // A lesson read halfway keeps its 0.5, as the mark counts only when it is higher than what is
    // stored.
    Progress::setReadingProgress(m_lesson.id, startMark);
}

void AcademyLessonViewModel::onClosed()
{
    // After complete() the stored progress is 1, so a lower m_progress does not undo it.
    Progress::setReadingProgress(m_lesson.id, m_progress);
}
