/*
 * Checks the dialog that asks before the game closes: what dismisses it, what closes the window,
 * and how it follows a change of language. The fixture opens it for each test, and a test that has
 * dismissed it asks again.
 */
#include "rig/view_rig.h"
#include "services/locale/locale_service.h"
#include "services/platform/desktop_window_service.h"
#include "support/platform_doubles.h"

class ExitDialog : public testing::Test {
protected:
    ExitDialog()
    {
        rig.start();
        ask();
    }

    void ask()
    {
        DesktopWindowService::requestExit();
        rig.settle();
    }

    FakeWindow& window = installDouble<FakeWindow>();
    ViewRig rig;
};

TEST_F(ExitDialog, OnlyYesClosesTheWindow)
{
    rig.clickAt({5, 5});
    rig.settle();
    EXPECT_TRUE(rig.find("no")) << "a click outside must not dismiss it";

    rig.click("no");
    ask();
    rig.press(Qt::Key_Escape);
    EXPECT_FALSE(rig.find("no"));
    EXPECT_FALSE(window.destroyed);

    ask();
    rig.click("yes");
    EXPECT_TRUE(window.destroyed);
}

TEST_F(ExitDialog, FollowsTheLanguageAndItsDirectionWhileOpen)
{
    const auto yesIsRightOfNo = [&] { return centreOf(rig.item("yes")).x() > centreOf(rig.item("no")).x(); };
    EXPECT_TRUE(rig.showsText("خروج از برنامه"));
    EXPECT_FALSE(yesIsRightOfNo());

    // Changed while the dialog is open: Turkish runs left to right, so the buttons must swap sides
    // without reopening it.
    LocaleService::setLocale(Language::tr);
    rig.settle();
    EXPECT_TRUE(rig.showsText("Oyunu kapat"));
    EXPECT_TRUE(yesIsRightOfNo());
}
