/*
 * Drives the academy through its screens and checks the lesson data behind them. The fixture's
 * tests start signed in on the tutorial, click through lessons, and compare what is shown with
 * what the progress and level services hold. The other tests build their own rig, or need none and
 * walk through the lesson data directly. The language is global state, so each test sets the one
 * its texts depend on before it reads them.
 */
#include "features/academy/course/academy_lesson.h"
#include "features/academy/course/academy_progress_service.h"
#include "rig/view_rig.h"
#include "services/locale/locale_service.h"
#include "services/navigation/navigator.h"
#include "services/profile/user_level_service.h"

namespace Progress = AcademyProgressService;

namespace {

class Academy : public testing::Test {
protected:
    // The language is set before the rig starts, since the tests look for English texts. Settling
    // last lets the pushed screen finish before a test clicks on it.
    Academy()
    {
        LocaleService::setLocale(Language::en);
        rig.startSignedIn();
        Navigator::push(Routes::hokmGuide, HokmGuideKind::tutorial);
        rig.settle();
    }

    ViewRig rig;
};

} // namespace

TEST_F(Academy, TheWholePathLeadsToOneReward)
{
    rig.click("lessonCard");
    EXPECT_TRUE(rig.showsText("Complete earlier lessons"));

    rig.click("continueLearning");
    // Twelve rounds complete a lesson and move on. The thirteenth is completed outside the loop
    // because the last lesson offers no next one; a change in the number of lessons must be
    // followed here.
    for (int step = 1; step < 13; ++step) {
        rig.click("completeLesson");
        rig.click("nextLesson");
    }
    rig.click("completeLesson");
    EXPECT_FALSE(rig.find("nextLesson"));
    rig.click("backToAcademy");

    // Only the next claim is refused, so the second click on the same button succeeds. A claim
    // after that returns nothing, and the reward is not given twice.
    rig.server().failNext("academy_reward_claim", Fate::refused);
    rig.click("claimReward");
    EXPECT_TRUE(rig.showsText("Could not claim the reward"));
    rig.click("claimReward");
    EXPECT_TRUE(rig.showsText("Academy complete — 325+ XP"));
    EXPECT_EQ(UserLevelService::progression().value().totalXp, 325);
    EXPECT_EQ(await(Progress::claimReward()), std::nullopt);
}

TEST_F(Academy, AQuizKeepsItsAnswerAndALessonItsFurthestPoint)
{
    // Completing the first lesson through the service makes the button below open the second one,
    // whose progress is read at the end.
    Progress::completeLesson("start-hokm");
    rig.click("continueLearning");
    rig.click("quizOption");
    rig.click("bookmark");
    EXPECT_TRUE(rig.showsText("Weak move") && rig.showsText("Correct answer:"));
    EXPECT_EQ(rig.item("suitMark").property("suitName"), "heart");
    rig.click("quizAgain");
    // The first option in the list is the right answer, while the click by name above landed on a
    // wrong one.
    rig.click(*rig.findAll("quizOption").first());
    EXPECT_TRUE(rig.showsText("Correct move"));

    // Scrolling back to the top before leaving tells the furthest point from the last one:
    // progress must stay above one half.
    rig.item("readingArea").setProperty("contentY", 0);
    rig.press(Qt::Key_Escape);
    EXPECT_GT(Progress::readingProgress("know-cards"), 0.5);
    EXPECT_TRUE(Progress::isBookmarked("know-cards"));
    EXPECT_TRUE(rig.showsText("In progress"));
}

TEST(AcademyLessonScreen, DrawsEachSeatOfATableWhereItIsAtTheTableInEitherDirection)
{
    ViewRig rig;
    rig.startSignedIn();
    // Persian runs right to left and English left to right. The seats must not be mirrored with
    // the text, so the same comparisons hold for both.
    for (const auto language : {Language::fa, Language::en}) {
        LocaleService::setLocale(language);
        Navigator::push(Routes::academyLesson, *AcademyLessonsData::byPathStep(6));
        const auto x = [&](const char* seat) { return rig.item(seat).mapToScene({}).x(); };
        EXPECT_LT(x("tableSeat_left"), x("tableSeat_bottom"));
        EXPECT_GT(x("tableSeat_right"), x("tableSeat_bottom"));
        // Takes the lesson off before the next round pushes it again, so that a seat's name finds
        // one screen's item.
        Navigator::popToHome();
        rig.settle();
    }
}

TEST(AcademyLessons, EverySectionHasItsTextInBothLanguages)
{
    for (const auto language : {Language::fa, Language::en}) {
        LocaleService::setLocale(language);
        ASSERT_EQ(AcademyLessonsData::lessons().size(), 13);
        for (const auto& lesson : AcademyLessonsData::lessons()) {
            for (const auto& section : lesson.sections) {
                // A section has either lines or a single text; the text is checked only when there
                // are no lines.
                for (const auto& text : section.lines.isEmpty() ? QStringList{section.text} : section.lines)
                    EXPECT_TRUE(text.size() > 10 && text.isRightToLeft() == (language == Language::fa))
                        << lesson.id.toStdString();
            }
        }
    }
}

TEST(AcademyLessons, EveryTableIsPlayedInTheTurnOrderOfTheGame)
{
    // The turn passes from the player to the opponent on their right, as at the table.
    const QStringList turnOrder{"bottom", "right", "top", "left"};
    const int seats = turnOrder.size();
    LocaleService::setLocale(Language::en);
    for (const auto& lesson : AcademyLessonsData::lessons()) {
        for (const auto& section : lesson.sections) {
            // Keyed by place in the turn order, from 0 for bottom to 3 for left, with the suit
            // taken from what follows "_of_" in the card's id. Seats without a card are left out.
            std::map<int, QString> suitAt;
            for (const auto& value : section.seats) {
                const auto seat = value.value<TableSeatCard>();
                if (!seat.cardId.isEmpty())
                    suitAt.emplace(turnOrder.indexOf(seat.position), seat.cardId.section("_of_", 1));
            }
            // With a single card there is no order to check, and with all four seats filled no gap
            // shows who led.
            if (suitAt.size() < 2 || std::ssize(suitAt) == seats)
                continue;
            const auto where = (lesson.id + ": " + section.title).toStdString();
            // The leader is the seat whose predecessor has no card: with cards at 1 and 2, seat 0
            // is empty, so 1 led. Adding `seats` before taking one away keeps seat 0 from going
            // negative; its predecessor is 3.
            const auto leader = std::ranges::find_if(
                suitAt, [&](const auto& seat) { return !suitAt.contains((seat.first + seats - 1) % seats); });
            // Cards must lie on consecutive seats from the leader. With cards at 0 and 2, step 1
            // finds seat 1 empty and fails.
            for (int step = 0; step < std::ssize(suitAt); ++step)
                EXPECT_TRUE(suitAt.contains((leader->first + step) % seats)) << where;
            // More than half of the cards must share the led suit: both of two, or two of three.
            const auto following = std::ranges::count(suitAt | std::views::values, leader->second);
            EXPECT_GT(2 * following, std::ssize(suitAt)) << where << ": led with " << leader->second.toStdString();
        }
    }
}
