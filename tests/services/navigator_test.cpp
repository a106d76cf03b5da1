/*
 * Checks how screens are opened, replaced and closed, what an opener is told, and when the page
 * below learns that it is covered. The fixture puts a fresh home page alone on the shared stack
 * before each test, so nothing carries over from the last one. Slides run on the test clock, and a
 * closed page keeps its layer until its slide is over.
 */
#include "services/navigation/navigator.h"
#include "support/test_environment.h"

using testing::ElementsAre;

namespace {

constexpr Route<> settings{"/settings"};
constexpr Route<> ranking{"/ranking"};
constexpr Route<int, int> doubler{"/doubler"};

struct Page : Screen {
    Page()
        : Screen({})
    {
    }

    void onCovered() override { notices << "covered"; }
    void onUncovered() override { notices << "uncovered"; }

    QStringList notices;
};

struct Doubler : Screen {
    explicit Doubler(int number)
        : Screen({.kind = ScreenOptions::Kind::dialog})
        , number(number)
    {
    }

    // Going back gives an answer instead of none, so a dialog opened with 21 answers 42.
    void onBack() override { finish(2 * number); }

    int number;
};

class Navigation : public testing::Test {
protected:
    Navigation()
    {
        Navigator::define<Page>(settings);
        Navigator::define<Page>(ranking);
        Navigator::define<Doubler>(doubler);
        // Both members declared below are initialised before this body runs, so home is ready
        // here.
        Navigator::replaceAll(home);
    }

    QStringList openRoutes() const
    {
        QStringList names;
        for (const Screen* screen : stack.openScreens())
            names << screen->routeName();
        return names;
    }

    ScreenStack& stack = ScreenStack::instance();
    std::shared_ptr<Page> home = std::make_shared<Page>();
};

} // namespace

TEST_F(Navigation, RootSectionsReplaceOneAnother)
{
    Navigator::openRootSection(ranking);
    Navigator::openRootSection(settings);
    // Kept to show that opening the section already on top leaves its screen alone and makes no
    // new one.
    const Screen* shown = stack.top();
    Navigator::openRootSection(settings);

    EXPECT_THAT(openRoutes(), ElementsAre("/", "/settings"));
    EXPECT_EQ(stack.top(), shown);
}

TEST_F(Navigation, ADialogAnswersItsOpenerAndCoversNothing)
{
    const auto answered = Navigator::push(doubler, 21);
    stack.back();
    EXPECT_EQ(await(answered), 42);

    const auto dismissed = Navigator::push(doubler, 21);
    // Closing from outside does not go through onBack, so the opener gets no value instead of 42.
    Navigator::popToHome();
    EXPECT_EQ(await(dismissed), std::nullopt);
    EXPECT_TRUE(home->notices.isEmpty());
}

TEST_F(Navigation, APageHidesTheOneBelowOnlyOnceItHasSlidIn)
{
    Navigator::push(settings);
    // Home must stay visible while the new page is still sliding over it.
    EXPECT_FALSE(home->hidden().value());
    testClock().advance(260ms);
    EXPECT_TRUE(home->hidden().value());

    stack.back();
    EXPECT_FALSE(home->hidden().value());
    // The closed page still has its layer while it slides out, and loses it within 280 ms.
    EXPECT_EQ(stack.layers().size(), 2);
    testClock().advance(280ms);
    EXPECT_EQ(stack.layers().size(), 1);
    EXPECT_THAT(home->notices, ElementsAre("covered", "uncovered"));
}

TEST_F(Navigation, NeverClosesTheFirstPage)
{
    Navigator::push(settings);
    // No screen has this name, so nothing tells popUntil where to stop. However much it closes,
    // the back after it must leave the first page.
    Navigator::popUntil("/not-on-the-stack");
    stack.back();
    EXPECT_THAT(openRoutes(), ElementsAre("/"));
}

TEST_F(Navigation, ReplacingAPageDoesNotUncoverTheOneBelow)
{
    Navigator::push(settings);
    // Lets the slide finish, so that home has been covered before the page above it is exchanged.
    testClock().advance(1s);
    Navigator::replace(*stack.top(), ranking);
    testClock().advance(1s);

    EXPECT_THAT(openRoutes(), ElementsAre("/", "/ranking"));
    EXPECT_THAT(home->notices, ElementsAre("covered"));
}
