// One lesson of the course and its sections, in one language.
#pragma once

#include "hokm/playing_card.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

enum class AcademyCategory {
    basics,
    rules,
    trumpChoice,
    teamPlay,
    cardManagement,
    cardCounting,
    proTechniques,
    commonMistakes,
    winningStrategy,
};

enum class AcademyLevel { beginner, intermediate, pro };

// A seat of a table diagram. Without a card it is face down.
struct TableSeatCard {
    Q_GADGET
    QML_VALUE_TYPE(tableSeatCard)
    Q_PROPERTY(QString position MEMBER position)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString cardId MEMBER cardId)
    Q_PROPERTY(bool highlighted MEMBER highlighted)

public:
    // "top", "left", "right" or "bottom"
    QString position;
    QString label;
    QString cardId;
    bool highlighted = false;

    bool operator==(const TableSeatCard&) const = default;
};

struct QuizOption {
    Q_GADGET
    QML_VALUE_TYPE(quizOption)
    Q_PROPERTY(QString cardId MEMBER cardId)
    Q_PROPERTY(QString cardName MEMBER cardName)
    Q_PROPERTY(QString feedback MEMBER feedback)

public:
    QString cardId;
    QString cardName;
    QString feedback;

    bool operator==(const QuizOption&) const = default;
};

// Each kind fills the fields that it has a use for.
struct AcademySection {
    Q_GADGET
    QML_VALUE_TYPE(academySection)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QStringList lines MEMBER lines)
    Q_PROPERTY(QVariantList seats MEMBER seats)
    Q_PROPERTY(QString trump MEMBER trump)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString question MEMBER question)
    Q_PROPERTY(QVariantList options MEMBER options)
    Q_PROPERTY(int correctIndex MEMBER correctIndex)

public:
    // "concept", "bullets", "tableExample", "proTip", "goldenRule", "mistake" or "quiz"
    QString kind;
    QString title;
    QString text;
    // Paragraphs or bullet items.
    QStringList lines;
    // Of TableSeatCard.
    QVariantList seats;
    QString trump;
    QString note;
    QString question;
    // Of QuizOption.
    QVariantList options;
    int correctIndex = 0;
};

struct AcademyLesson {
    QString id;
    // From 1.
    int pathStep = 0;
    QString title;
    QString subtitle;
    QString shortTitle;
    AcademyCategory category = AcademyCategory::basics;
    AcademyLevel level = AcademyLevel::beginner;
    int readMinutes = 0;
    PlayingCard heroCard;
    std::vector<AcademySection> sections;
};

namespace AcademyLessonsData {

// In the order of the path: in Persian for Persian, and in English for any other language.
const std::vector<AcademyLesson>& lessons();
// Null when there is none.
const AcademyLesson* byPathStep(int step);

} // namespace AcademyLessonsData
