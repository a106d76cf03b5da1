/*
 * Checks the full-screen guard, the wake lock and the opening of links against fakes that record
 * what the services ask of them. A fake goes in before the service is called, so the request ends
 * there and not at the desktop. Window and app events are set off by hand, and the test clock then
 * gives the services time to react.
 */
#include "core/data/assets.h"
#include "core/platform/app_lifecycle.h"
#include "services/platform/desktop_window_service.h"
#include "services/platform/external_links.h"
#include "services/platform/keep_screen_on_service.h"
#include "services/toast/snack_bar.h"
#include "support/platform_doubles.h"
#include "support/test_environment.h"

#include <QDir>

TEST(FullscreenGuard, PutsTheWindowBackEveryTime)
{
    auto& window = installDouble<FakeWindow>();
    DesktopWindowService::configure();
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Takes the window out of full screen and reports it, five times over, to show that the
        // guard does not give up after a few rounds.
        window.fullScreen = false;
        window.listener();
        testClock().advance(2s);
        EXPECT_TRUE(window.fullScreen);
    }
}

TEST(FullscreenGuard, IsInFullScreenBeforeTheWindowIsShown)
{
    auto& window = installDouble<FakeWindow>();
    DesktopWindowService::enterFullScreen();
    EXPECT_TRUE(window.fullScreen);
    EXPECT_FALSE(window.shown);
    DesktopWindowService::configure();
    EXPECT_TRUE(window.shown);
    // One request in all: configure finds the window already in full screen and does not ask
    // again.
    EXPECT_EQ(window.fullScreenRequests, 1);
}

TEST(FullscreenGuard, DoesNotSpinWhereNothingAnswers)
{
    auto& window = installDouble<FakeWindow>();
    // A window that refuses each request must not be asked forever: after a full minute there may
    // be at most three.
    window.grantsFullScreen = false;
    DesktopWindowService::configure();
    testClock().advance(1min);
    EXPECT_LE(window.fullScreenRequests, 3);
}

TEST(KeepScreenOn, AsksOnceAndAgainOnEveryReturn)
{
    const auto& wakeLock = installDouble<FakeWakeLock>();
    KeepScreenOnService::enable();
    KeepScreenOnService::enable();
    appLifecycle().set(AppLifecycleState::paused);
    appLifecycle().set(AppLifecycleState::resumed);
    // The second enable adds nothing, so one request comes from enabling and one from the return
    // to resumed.
    EXPECT_EQ(wakeLock.requests, 2);
}

TEST(ExternalUrl, OpensOnlyWebAddressesAndShowsAnyOther)
{
    const auto& opener = installDouble<FakeUrlOpener>();
    // The last address has a web scheme but names no host, so it is refused like the others.
    for (const char* address : {"file:///etc/passwd", "ms-msdt:/id", "/usr/bin/xterm", "https:"}) {
        EXPECT_FALSE(openExternalUrl(address));
        EXPECT_EQ(SnackBar::text().value(), address);
    }
    // The scheme is matched without regard to case. The opener's single entry also shows that none
    // of the refused addresses got to it.
    EXPECT_TRUE(openExternalUrl("HTTPS://example.org/hokm"));
    EXPECT_EQ(opener.opened.size(), 1);

    testClock().advance(4s);
    EXPECT_EQ(SnackBar::text().value(), "");
}

TEST(ExternalUrl, OpensTheStoreSchemeThatTheLinksName)
{
    const QString assets = testDataFolder() + "/assets";
    QDir().mkpath(assets + "/config");
    QFile links(assets + "/config/links.json");
    ASSERT_TRUE(links.open(QIODevice::WriteOnly) && links.write(R"({"storeSchemes": ["bazaar"]})") > 0);
    // Closing writes out the buffered text before the assets are read from this folder.
    links.close();
    Assets::setFolder(assets);
    const auto& opener = installDouble<FakeUrlOpener>();

    EXPECT_TRUE(openExternalUrl("bazaar://details?id=hokm"));
    // Same form as the address above, but its scheme is not listed in storeSchemes.
    EXPECT_FALSE(openExternalUrl("myket://details?id=hokm"));
    EXPECT_THAT(opener.opened, testing::ElementsAre(QUrl("bazaar://details?id=hokm")));
}
