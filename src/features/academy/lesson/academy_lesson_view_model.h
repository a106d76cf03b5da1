// One lesson being read.
#pragma once

#include "features/academy/course/academy_lesson.h"
#include "widgets/model/screen_view_model.h"

// State for the lesson screen. Title, subtitle and sections come from the lesson's copy and do not
// change while it is open. Progress has a signal of its own, so scrolling does not make QML read
// the other properties again.
class AcademyLessonViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(int level READ level CONSTANT)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QString levelLabel READ levelLabel NOTIFY changed)
    Q_PROPERTY(QString readingTime READ readingTime NOTIFY changed)
    Q_PROPERTY(bool bookmarked READ bookmarked NOTIFY changed)
    Q_PROPERTY(bool completed READ completed NOTIFY changed)
    Q_PROPERTY(int earnedXp READ earnedXp NOTIFY changed)
    Q_PROPERTY(QString completedCount READ completedCount NOTIFY changed)
    // Empty for the last lesson.
    Q_PROPERTY(QString nextLabel READ nextLabel NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString percent READ percent NOTIFY progressChanged)

public:
    // Starts from the stored progress, so a lesson opened again goes on from its highest mark.
    explicit AcademyLessonViewModel(AcademyLesson lesson);

    QString title() const { return m_lesson.title; }
    QString subtitle() const { return m_lesson.subtitle; }
    int level() const { return static_cast<int>(m_lesson.level); }
    QVariantList sections() const;
    QString levelLabel() const;
    QString readingTime() const;
    bool bookmarked() const;
    bool completed() const;
    int earnedXp() const { return m_earnedXp; }
    QString completedCount() const;
    QString nextLabel() const;
    double progress() const { return m_progress; }
    QString percent() const;

    // Takes the part of the page that was reached; 1 is the end, and anything above counts as 1.
    Q_INVOKABLE void scrolledTo(double fraction);
    Q_INVOKABLE void toggleBookmark();
    Q_INVOKABLE void complete();
    Q_INVOKABLE void openNext();

Q_SIGNALS:
    void progressChanged();

private:
    void onShown() override;
    // The progress reached by scrolling is stored here, not while scrolling goes on.
    void onClosed() override;

    // A copy, so a change of language leaves the text being read as it was.
    const AcademyLesson m_lesson;
    // From 0 to 1. It can be ahead of the stored value until the screen closes.
    double m_progress = 0;
    // What complete() earned on this screen. It is not stored, so it begins at 0 each time.
    int m_earnedXp = 0;
};
