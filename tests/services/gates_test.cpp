/*
 * Checks what stops a player at the door: maintenance, a required update and the access gate.
 * Notices are placed on the scripted server and fetched by a health check, after which the cover
 * over the pages, the banner and the guard on new games are compared. Being in a match changes the
 * outcome, so several tests take the game focus first or halfway.
 */
#include "server/online_test.h"
#include "services/app_version/app_version_service.h"
#include "services/backend/backend_connectivity_service.h"
#include "services/focus/game_focus_service.h"
#include "services/maintenance/app_gates.h"
#include "services/maintenance/maintenance_guard.h"
#include "services/maintenance/maintenance_service.h"
#include "services/network/iran_access_gate.h"
#include "support/platform_doubles.h"

namespace {

class Gates : public SignedInTest {
protected:
    // The members below are bound before this body runs, so they already refer to the published
    // values when the gates start.
    Gates() { AppGates::start(); }

    // The texts compared below are English, so the language is set before the health check fetches
    // the notice.
    void announce(const QString& subject, const QByteArray& notice)
    {
        server.control(subject, jsonOf(notice));
        appLanguage().set(Language::en);
        await(BackendConnectivityService::checkHealth());
    }

    const std::optional<PersistentBanner>& banner = AppTopToast::persistent().value();
    const AppGate& cover = AppGates::cover().value();
};

} // namespace

TEST_F(Gates, ScheduledMaintenanceRefusesNewGamesAndCountsDown)
{
    announce("maintenance", R"({"phase":"scheduled", "starts_at":"2026-03-21T12:10:00Z"})");
    EXPECT_EQ(cover, AppGate::none);
    EXPECT_EQ(banner.value().countdownTarget, QDateTime(QDate(2026, 3, 21), QTime(12, 10), Qt::UTC));
    EXPECT_TRUE(MaintenanceGuard::tryBlockNewGame());
    EXPECT_TRUE(AppTopToast::current().value()->message.startsWith("Server upgrade soon"));

    // With a game in play the guard stops refusing. The empty notice then ends the maintenance and
    // takes the banner away.
    const auto match = GameFocusService::acquire(GameFocusPhase::playing);
    EXPECT_FALSE(MaintenanceGuard::tryBlockNewGame());
    announce("maintenance", "{}");
    EXPECT_FALSE(banner);
}

TEST_F(Gates, DowntimeCoversThePagesButOnlyWarnsInAMatch)
{
    // The cover and the guard are independent: downtime covers the pages even where new games are
    // not blocked.
    announce("maintenance", R"({"phase":"downtime", "block_new_games":false, "message_en":"Back soon"})");
    EXPECT_EQ(cover, AppGate::maintenance);
    EXPECT_FALSE(banner);
    EXPECT_FALSE(MaintenanceGuard::tryBlockNewGame());

    // Focus on a lobby is enough to lift the cover, and the notice moves to the banner. Losing the
    // server then replaces its text and icon.
    const auto match = GameFocusService::acquire(GameFocusPhase::lobby);
    EXPECT_EQ(cover, AppGate::none);
    EXPECT_EQ(banner.value().message, "Back soon");
    MaintenanceService::applyServerUnreachable();
    EXPECT_EQ(banner.value().message, "Trying to reconnect to the server");
    EXPECT_EQ(banner.value().icon, ToastIcon::offline);
}

TEST_F(Gates, RequiredUpdateCoversEverything)
{
    // Unlike maintenance, a required update covers a running match as well.
    const auto match = GameFocusService::acquire(GameFocusPhase::playing);
    announce("app_version", R"({"update_required":true})");
    EXPECT_EQ(cover, AppGate::updateRequired);
    EXPECT_EQ(AppGates::entryGate().value(), AppGate::updateRequired);
    EXPECT_EQ(AppVersionService::updateButtonLabel(), "Download from website");

    // The channel name is matched without regard to case or underscore. Text in place of a boolean
    // does not count as true, so "yes" lifts the gate.
    announce("app_version", R"({"update_required":true, "channel":"Google_Play"})");
    EXPECT_TRUE(AppVersionService::state().value().updateUrl().endsWith("/googleplay"));
    announce("app_version", R"({"update_required":"yes"})");
    EXPECT_EQ(cover, AppGate::none);
}

TEST_F(OnlineTest, AccessGateLooksForAVpnOnlyWhenTheServerAsksIt)
{
    auto& network = installDouble<FakeConnectivity>();
    // "denied" blocks on any of these networks and "disabled" ignores the tunnel. Under "allowed"
    // the interface name decides, and utun3 is let through.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"disabled", "tun0", false}, {"allowed", "eth0", false},        {"allowed", "utun3", false},
        {"denied", "eth0", true},    {"allowed", "My WireGuard", true},
    };
    for (const auto& [decision, interface, blocked] : cases) {
        server.control("access", {{"decision", decision}});
        network.interfaces = {"lo", interface};
        EXPECT_EQ(await(IranAccessGate::blockingMessage()).has_value(), blocked) << decision << ' ' << interface;
        // Lets the last decision grow old, so that the next case asks the server again.
        testClock().advance(5s);
    }
}

TEST_F(OnlineTest, AccessGateRemembersAnswersButNotSilence)
{
    const QString probe = "/v2/account/authenticate/custom";
    // The lost probe gives no decision and is not remembered. The next two requests share one
    // probe, whose answer still holds 4 s later, which makes two calls in total.
    server.failNext(probe, Fate::lost);
    EXPECT_FALSE(await(IranAccessGate::serverDecision(), 3s));
    IranAccessGate::serverDecision();
    EXPECT_EQ(await(IranAccessGate::serverDecision()), AccessDecision::disabled);
    testClock().advance(4s);
    await(IranAccessGate::serverDecision());
    EXPECT_EQ(server.calls(probe).size(), 2);
}
