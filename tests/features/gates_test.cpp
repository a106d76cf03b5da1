#include "rig/view_rig.h"
#include "services/platform/desktop_window_service.h"
#include "support/platform_doubles.h"

TEST(Gates, AnOutageCoversThePagesUntilTheServerIsBack)
{
    ViewRig rig;
    rig.startSignedIn();
    DesktopWindowService::requestExit();

    rig.server().setReachable(false);
    rig.item("maintenance");
    EXPECT_FALSE(rig.find("yes"));
    rig.press(Qt::Key_Escape);

    rig.server().setReachable(true);
    EXPECT_TRUE(rig.waitUntil([&] { return !rig.find("maintenance"); }, 10s));
    EXPECT_TRUE(rig.find("yes")) << "the back action must not reach what the gate covers";
}

TEST(Gates, TheUpdateButtonOpensOnlyAWebAddress)
{
    const auto& opener = installDouble<FakeUrlOpener>();
    ViewRig rig;
    rig.server().control("app_version", {{"update_required", true}, {"store_url", "file:///bin/sh"}});
    rig.startSignedIn();

    rig.click("gateAction");
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(rig.showsText("file:///bin/sh"));

    rig.server().control("app_version", {{"update_required", true}});
    rig.wait(9s);
    rig.click("gateAction");
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl("https://example.org/hokm/download")});
}
