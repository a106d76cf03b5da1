// The academy's home: the player's standing, the path through the lessons, the lessons by topic, and the reward.
#pragma once

#include "features/academy/course/academy_lesson.h"
#include "widgets/model/list_model.h"
#include "widgets/model/screen_view_model.h"

// A lesson as the home lists it: its texts in the language of the last refresh and the player's
// state at that moment. The row does not follow later changes; refresh() builds new ones.
struct LessonRow {
    Q_GADGET
    Q_PROPERTY(int step MEMBER step)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString shortTitle MEMBER shortTitle)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString heroCardId MEMBER heroCardId)
    Q_PROPERTY(int level MEMBER level)
    Q_PROPERTY(QString levelLabel MEMBER levelLabel)
    Q_PROPERTY(QString minutes MEMBER minutes)
    Q_PROPERTY(bool done MEMBER done)
    Q_PROPERTY(bool locked MEMBER locked)
    Q_PROPERTY(bool bookmarked MEMBER bookmarked)
    Q_PROPERTY(double progress MEMBER progress)

public:
    // Counted from 1. openLesson takes this number to find the lesson again.
    int step = 0;
    QString title;
    QString shortTitle;
    QString subtitle;
    QString heroCardId;
    // The value of AcademyLevel: 0 for beginner, 1 for intermediate, 2 for pro.
    int level = 0;
    QString levelLabel;
    QString minutes;
    bool done = false;
    // True for the steps after the first lesson that is not completed.
    bool locked = false;
    bool bookmarked = false;
    // From 0 to 1. A row can stand at 1 without being done, because reading to the end does not
    // complete a lesson.
    double progress = 0;

    // Steps are given out by position in the course, so no two rows of a list share one.
    int key() const { return step; }
    bool operator==(const LessonRow&) const = default;
};

// State for the home screen. The two list models stay the same objects and have their rows
// replaced, which is why they are constant properties, while the others are read again on
// changed().
class AcademyViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(int xp READ xp NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString playerLevel READ playerLevel NOTIFY changed)
    Q_PROPERTY(QString percent READ percent NOTIFY changed)
    Q_PROPERTY(QString completedCount READ completedCount NOTIFY changed)
    // Empty once every lesson is completed.
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY changed)
    Q_PROPERTY(QString recommendation READ recommendation NOTIFY changed)
    Q_PROPERTY(bool rewardClaimed READ rewardClaimed NOTIFY changed)
    Q_PROPERTY(bool claiming READ claiming NOTIFY changed)
    Q_PROPERTY(QString rewardLabel READ rewardLabel NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* path READ path CONSTANT)
    // "All", and then the categories.
    Q_PROPERTY(QStringList topics READ topics NOTIFY changed)
    Q_PROPERTY(int topic READ topic NOTIFY changed)
    Q_PROPERTY(QAbstractListModel* lessons READ lessons CONSTANT)

public:
    AcademyViewModel();

    int xp() const;
    double progress() const;
    QString playerLevel() const;
    QString percent() const;
    QString completedCount() const;
    QString currentTitle() const;
    QString recommendation() const;
    bool rewardClaimed() const;
    bool claiming() const { return m_claiming; }
    QString rewardLabel() const;
    QAbstractListModel* path() { return &m_path; }
    QStringList topics() const;
    int topic() const { return m_topic; }
    QAbstractListModel* lessons() { return &m_lessons; }

    // Takes an index into topics(), not the value of a category.
    Q_INVOKABLE void selectTopic(int topic);
    Q_INVOKABLE void openLesson(int step);
    Q_INVOKABLE void openCurrentLesson();
    // QML gets no Task to wait for; it learns of the outcome through claiming, rewardLabel and the
    // toast.
    Q_INVOKABLE void claim() { claimReward(); }

private:
    void onClosed() override { endOwnedWork(); }
    // Must run after a change of m_topic as well, since the rows of m_lessons are chosen there.
    void refresh();
    Task<> claimReward();

    // An index into topics(): 0 for all, otherwise the value of the category plus one.
    int m_topic = 0;
    // True from the start of a claim until its answer. It changes the reward's label and holds
    // back a second claim.
    bool m_claiming = false;
    // The whole course in path order, whatever the topic.
    ListModel<LessonRow> m_path{this};
    // The rows of the selected topic, also in path order.
    ListModel<LessonRow> m_lessons{this};
};
