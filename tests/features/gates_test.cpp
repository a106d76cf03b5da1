/*
 * Puts the client's gates through an unreachable server, a required update and missing procedures.
 * Each test changes the server through rig.server(), waits through the rig, then looks for items
 * by name, such as maintenance or serverWithoutGame. Where the number of requests matters, a count
 * taken beforehand is subtracted, so the traffic of signing in does not weigh on the limit.
 */
#include "core/logging/app_logger.h"
#include "rig/view_rig.h"
#include "services/locale/locale_service.h"
#include "services/platform/desktop_window_service.h"
#include "support/platform_doubles.h"

#include <QJsonArray>

#include <iostream>

TEST(Gates, AnOutageCoversThePagesUntilTheServerIsBack)
{
    ViewRig rig;
    rig.startSignedIn();
    // Puts up the question with the yes button first, so that the gate has something to cover.
    DesktopWindowService::requestExit();

    rig.server().setReachable(false);
    rig.item("maintenance");
    EXPECT_FALSE(rig.find("yes"));
    // Had Escape reached the covered question it would have closed it, and yes would be missing
    // once the gate lifts.
    rig.press(Qt::Key_Escape);

    rig.server().setReachable(true);
    EXPECT_TRUE(rig.waitUntil([&] { return !rig.find("maintenance"); }, 10s));
    EXPECT_TRUE(rig.find("yes")) << "the back action must not reach what the gate covers";
}

TEST(Gates, TheUpdateButtonOpensOnlyAWebAddress)
{
    // Records the addresses instead of opening them, so a refused one shows as an empty list.
    const auto& opener = installDouble<FakeUrlOpener>();
    ViewRig rig;
    rig.server().control("app_version", {{"update_required", true}, {"store_url", "file:///bin/sh"}});
    rig.startSignedIn();

    rig.click("gateAction");
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(rig.showsText("file:///bin/sh"));

    // Without a store_url the button falls back to the download page. The list must then hold that
    // one address, so neither click opened the file.
    rig.server().control("app_version", {{"update_required", true}});
    rig.wait(9s);
    rig.click("gateAction");
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl("https://example.org/hokm/download")});
}

TEST(Gates, AServerWithoutTheGameIsToldOnceAndAskedLittle)
{
    ViewRig rig;
    QByteArrayList errors;
    // The handler writes to errors, which is declared earlier and so outlives this subscription.
    const auto logging = AppLogger::records().subscribe([&](const QByteArray& record) {
        if (record.contains(R"("level":"ERROR")"))
            errors << record;
    });
    std::size_t before = 0, syncsBefore = 0;
    LocaleService::setLocale(Language::en);
    // The callback runs during the sign-in. It switches the procedures off and takes both counts
    // at that point, so what follows is the client's reaction alone.
    rig.startSignedIn({}, [&] {
        rig.server().control("procedures", {{"off", "all"}});
        before = rig.server().requestCount();
        syncsBefore = rig.server().calls("player_sync").size();
    });
    rig.item("serverWithoutGame");
    EXPECT_TRUE(rig.showsText("This server does not run the game"));
    EXPECT_TRUE(rig.showsText("127.0.0.1"));
    EXPECT_FALSE(rig.find("maintenance"));

    rig.wait(1min);
    const auto requests = rig.server().requestCount() - before;
    std::cout << "requests in the first minute: " << requests << '\n';
    EXPECT_LE(requests, 40u);
    // One call more than before: the missing procedure is not tried again during the minute.
    EXPECT_EQ(rig.server().calls("player_sync").size(), syncsBefore + 1);
    EXPECT_TRUE(rig.find("serverWithoutGame"));
    // One error for each procedure that was asked for, and that names it.
    EXPECT_FALSE(errors.isEmpty());
    for (const auto& error : errors)
        EXPECT_TRUE(error.contains("the server has no such procedure")) << error.constData();
    EXPECT_EQ(
        std::ranges::count_if(errors, [](const QByteArray& error) { return error.contains(R"("rpc":"player_sync")"); }),
        1);

    rig.server().control("procedures");
    rig.click("gateAction");
    EXPECT_TRUE(rig.waitUntil([&] { return !rig.find("serverWithoutGame"); }, 10s));
    rig.item("home");
}

TEST(Gates, OneMissingProcedureOnlyFailsItsOwnFeatureAndIsAskedOnce)
{
    ViewRig rig;
    std::size_t before = 0;
    rig.startSignedIn({}, [&] {
        rig.server().control("procedures", {{"off", QJsonArray{"gameplay_lock_status"}}});
        before = rig.server().calls("gameplay_lock_status").size();
    });
    rig.item("home");
    rig.wait(1min);
    EXPECT_EQ(rig.server().calls("gameplay_lock_status").size(), before + 1);
    EXPECT_FALSE(rig.find("serverWithoutGame") || rig.find("maintenance"));
}

TEST(Gates, TheTriesOfALongOutageGrowApart)
{
    ViewRig rig;
    rig.startSignedIn();
    rig.server().setReachable(false);
    rig.item("maintenance");
    // An outage is probed in two ways, and the sum keeps one from hiding behind the other.
    const auto checks = [&] { return rig.server().calls("ping").size() + rig.server().calls("/healthcheck").size(); };
    const auto before = checks();
    rig.wait(3min);
    // At the former steady pace (the health watch every 8 s, the gate every 4 s) three minutes took over sixty.
    std::cout << "checks in three minutes of an outage: " << checks() - before << '\n';
    // Sixteen checks in 180 seconds is one every 11 seconds or so on average.
    EXPECT_LE(checks() - before, 16u);
    rig.server().setReachable(true);
    // The limit is longer than the 10 s of the first test, because after three minutes the next
    // try may be far off.
    EXPECT_TRUE(rig.waitUntil([&] { return !rig.find("maintenance"); }, 70s));
}
