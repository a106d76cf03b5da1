/*
 * Reads the course from lessons.json and keeps it, one list for each language. lessons() fills the
 * list when a language is first asked for, and later calls answer from it. readCourse builds the
 * lessons in file order, which is also the order of the path, and readSection adds the sections
 * with their seats and quiz options. byPathStep answers a pointer into the same kept list, so
 * callers get no copy.
 */
#include "features/academy/course/academy_lesson.h"

#include "core/process_wide.h"
#include "core/text/language.h"
#include "features/academy/course/prose.h"

using Prose::textOf;

namespace {

// The names stand in the order of the enumerators, so a new category needs its name in the same
// place.
constexpr auto categoryNames =
    enumNames<AcademyCategory>("basics", "rules", "trumpChoice", "teamPlay", "cardManagement", "cardCounting",
                               "proTechniques", "commonMistakes", "winningStrategy");
constexpr auto levelNames = enumNames<AcademyLevel>("beginner", "intermediate", "pro");

QVariant readSeat(const Json& json, const Json& playerNames)
{
    // The seat refers to its player by a key, and the label is looked up in the table of players
    // that the whole course shares.
    return QVariant::fromValue(TableSeatCard{
        .position = json["position"].text(),
        .label = textOf(playerNames[json["player"].text()]),
        .cardId = json["card"].isAbsent() ? QString() : PlayingCard::fromJson(json["card"]).id(),
        .highlighted = json["highlighted"].valueOr(false),
    });
}

QVariant readOption(const Json& json)
{
    const auto card = PlayingCard::fromJson(json["card"]);
    return QVariant::fromValue(QuizOption{card.id(), card.toString(), textOf(json["feedback"])});
}

AcademySection readSection(const Json& json, const Json& playerNames)
{
    AcademySection section{
        .kind = json["kind"].text(),
        .title = textOf(json["title"]),
        .text = textOf(json["text"]),
        .lines = Prose::linesOf(json["lines"]),
        .trump = json["trump"].text(),
        .note = textOf(json["note"]),
        .question = textOf(json["question"]),
        .correctIndex = json["correctIndex"].valueOr(0),
    };
    for (const auto& seat : json["seats"].items())
        section.seats << readSeat(seat, playerNames);
    for (const auto& option : json["options"].items())
        section.options << readOption(option);
    return section;
}

std::vector<AcademyLesson> readCourse()
{
    const auto course = Prose::load("lessons.json");
    std::vector<AcademyLesson> lessons;
    for (const auto& json : course["lessons"].items()) {
        // The argument is built before emplace_back adds anything, so size() still counts the
        // earlier lessons: the first gets 0 + 1 = 1. The reference stays good while the sections
        // are added, since the vector grows again only in the next round.
        auto& lesson = lessons.emplace_back(AcademyLesson{
            .id = json["id"].text(),
            .pathStep = static_cast<int>(lessons.size()) + 1,
            .title = textOf(json["title"]),
            .subtitle = textOf(json["subtitle"]),
            .shortTitle = textOf(json["shortTitle"]),
            .category = categoryNames.parse(json["category"].text()).value(),
            .level = levelNames.parse(json["level"].text()).value(),
            .readMinutes = json["readMinutes"].required<int>(),
            .heroCard = PlayingCard::fromJson(json["heroCard"]),
        });
        for (const auto& section : json["sections"].items())
            lesson.sections.push_back(readSection(section, course["players"]));
    }
    return lessons;
}

} // namespace

const std::vector<AcademyLesson>& AcademyLessonsData::lessons()
{
    // An empty list means that this language has not been read yet. A std::map does not move its
    // other entries when one is added, so references handed out for another language stay good
    // after a switch.
    auto& course = processWide<std::map<Language, std::vector<AcademyLesson>>>()[currentLanguage()];
    if (course.empty())
        course = readCourse();
    return course;
}

const AcademyLesson* AcademyLessonsData::byPathStep(int step)
{
    return step >= 1 && step <= std::ssize(lessons()) ? &lessons()[step - 1] : nullptr;
}
