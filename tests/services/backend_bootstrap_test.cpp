/*
 * Follows the start of the connection to the server: the health check, the session, the
 * synchronisation, and then the watch over the server and the network. Failures are injected at
 * one stage at a time, and the tests tell apart three outcomes: ready, waiting for a sign-in, and
 * unreachable with a retry to come. Running it again must be harmless, since init is called
 * repeatedly and may overlap a sign-out. The network tests need a remote host, because a server on
 * loopback ignores the state of the network.
 */
#include "core/data/assets.h"
#include "server/online_test.h"
#include "services/auth/auth_repository.h"
#include "services/backend/backend_bootstrap.h"
#include "services/backend/backend_connectivity_service.h"
#include "services/backend/nakama_client_service.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/maintenance/maintenance_service.h"
#include "services/onboarding/onboarding_flags.h"
#include "services/profile/user_profile_service.h"
#include "services/shop/shop_catalog_service.h"
#include "services/wallet/balance_service.h"
#include "support/platform_doubles.h"

#include <QDir>

using namespace BackendBootstrap;
using BackendConnectivityService::isOnline;
using BackendConnectivityService::linkEpoch;
using BackendConnectivityService::radioOff;

using Bootstrap = OnlineTest;
using Health = SignedInTest;

namespace {

bool isShownAsReachable()
{
    return MaintenanceService::state().value().serverReachable;
}

// Copies the regular configuration into the test folder with another profile. It has to be read
// before the asset folder is switched, since the new folder holds no other copy.
void useRemoteHost()
{
    QDir(testDataFolder()).mkdir("config");
    QFile file(testDataFolder() + "/config/backend.json");
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    auto config = Assets::readJson("config/backend.json").value().required<QJsonObject>();
    config["profile"] = "production";
    file.write(encodeJson(config));
    Assets::setFolder(testDataFolder());
}

} // namespace

TEST_F(Bootstrap, FirstRunWaitsForTheServerAndThenForASignIn)
{
    server.setReachable(false);
    EXPECT_FALSE(await(init()));
    EXPECT_EQ(BackendConnectivityService::status().value(), BackendConnectionStatus::unavailable);
    // With no answer from the server it is not known whether a sign-in is needed, so none is asked
    // for.
    EXPECT_FALSE(needsSignIn());

    server.setReachable(true);
    // This run is left unawaited so that the next one overlaps it. Three inits in all lead to only
    // two health checks.
    init();
    EXPECT_FALSE(await(init()));
    EXPECT_EQ(server.calls("/healthcheck").size(), 2);
    EXPECT_TRUE(isOnline());
    EXPECT_TRUE(needsSignIn());
}

TEST_F(Bootstrap, SynchronisesANewGuestAndPromptsOnceForEachSignIn)
{
    int prompts = 0;
    const auto listening = promptsDue().subscribe([&] { ++prompts; });
    signInAsNewGuest();
    EXPECT_TRUE(ready());
    EXPECT_GT(UserCoinService::balance().value(), 0);
    EXPECT_TRUE(ShopCatalogService::isReady());
    EXPECT_FALSE(UserProfileService::isSetupComplete());

    // A repeated init succeeds but must not prompt again; only the new sign-in below brings a
    // second prompt.
    EXPECT_TRUE(await(init()));
    testClock().advance(1s);
    EXPECT_EQ(prompts, 1);

    await(AuthRepository::signOut());
    EXPECT_FALSE(ready());
    signInAsNewGuest();
    EXPECT_EQ(prompts, 2);
    EXPECT_GT(UserCoinService::balance().value(), 0);
}

TEST_F(Bootstrap, FailedSynchronisationAfterSignInCallsForARetry)
{
    await(AuthRepository::signInAsGuest());
    // Only the next synchronisation is refused, so the later init can succeed and clear the
    // unreachable state.
    server.failNext("player_sync", Fate::refused);
    EXPECT_FALSE(await(completeAfterAuth()));
    EXPECT_FALSE(isShownAsReachable());
    EXPECT_TRUE(await(init()));
    EXPECT_TRUE(isShownAsReachable());
}

TEST_F(Bootstrap, OutageDuringTheSessionCheckDoesNotSendAGuestToSignIn)
{
    await(AuthRepository::signInAsGuest());
    // The lost answer says nothing about the account, so the guest keeps the session and sees an
    // outage instead of a sign-in.
    server.failNext("/v2/account", Fate::lost);
    EXPECT_FALSE(await(init()));
    EXPECT_FALSE(needsSignIn());
    EXPECT_FALSE(isShownAsReachable());
}

TEST_F(Bootstrap, SessionThatTheServerNoLongerKnowsIsNoOutage)
{
    await(AuthRepository::signInAsGuest());
    server.control("delete_account");
    EXPECT_TRUE(await(init()));
}

TEST_F(Bootstrap, MissingAccountIsRecoveredOnce)
{
    await(AuthRepository::signInAsGuest());
    server.refuseRpc("player_sync", 404, "Account not found.");
    EXPECT_FALSE(await(init()));
    EXPECT_TRUE(needsSignIn());
    // Each synchronisation is refused. The second follows one new device authentication, the first
    // having been the guest's own sign-in; after that the bootstrap gives up and asks for a
    // sign-in.
    EXPECT_EQ(server.calls("player_sync").size(), 2);
    EXPECT_EQ(server.calls("/v2/account/authenticate/device").size(), 2);
}

TEST_F(Bootstrap, SignOutOvertakesARunningBootstrap)
{
    await(AuthRepository::signInAsGuest());
    const auto running = init();
    // Waiting for this call puts the sign-out in the middle of the synchronisation. The running
    // bootstrap must then end as failed and not mark itself ready.
    testClock().advanceUntil([&] { return !server.calls("referral_get").empty(); }, 5s);
    await(AuthRepository::signOut());
    EXPECT_FALSE(await(running));
    EXPECT_FALSE(ready());
    EXPECT_TRUE(needsSignIn());
}

TEST_F(Bootstrap, ProfileThatWasSetUpOfflineIsSent)
{
    await(AuthRepository::signInAsGuest());
    // The setup is done before init, so the synchronisation has to send it: the name arrives
    // trimmed and the picture's path arrives as an avatar id.
    ASSERT_TRUE(UserProfileService::completeInitialSetup(" Shirin ", "assets/images/profiles/profile_woman.png"));
    ASSERT_TRUE(await(init()));
    const auto account = server.control("account");
    EXPECT_EQ(account["display_name"], "Shirin");
    EXPECT_EQ(account["avatar_id"], "avatar-woman");
}

TEST_F(Health, SecondFailedCheckMarksTheServerUnreachable)
{
    const int epoch = linkEpoch().value();
    server.setReachable(false);
    // One failed check after 8 s is tolerated; the second, at 16 s, marks the server unreachable.
    testClock().advance(8s);
    EXPECT_TRUE(isOnline());
    testClock().advance(8s);
    EXPECT_FALSE(isOnline());
    EXPECT_FALSE(isShownAsReachable());

    server.setReachable(true);
    testClock().advance(16s);
    EXPECT_TRUE(isOnline());
    EXPECT_TRUE(isShownAsReachable());
    // One outage and recovery raises the epoch by exactly one.
    EXPECT_EQ(linkEpoch().value(), epoch + 1);
}

TEST(Network, LossCountsAfterTwoSecondsAndClosesTheSocket)
{
    useRemoteHost();
    const TestServer server;
    auto& network = installDouble<FakeConnectivity>();
    signInAsNewGuest();
    await(NakamaWebsocketService::connect());

    network.setOffline(true);
    // A loss of 1.9 s is too short to count. The extra second after the return goes past the
    // two-second mark, showing that the pending loss was dropped.
    testClock().advance(1900ms);
    network.setOffline(false);
    testClock().advance(1s);
    EXPECT_TRUE(NakamaWebsocketService::isConnected());

    network.setOffline(true);
    testClock().advance(2s);
    EXPECT_TRUE(radioOff().value());
    EXPECT_FALSE(isShownAsReachable());
    EXPECT_FALSE(NakamaWebsocketService::isConnected());

    network.setOffline(false);
    // The return of the network counts at once, without the two seconds that a loss needs.
    EXPECT_FALSE(radioOff().value());
    EXPECT_TRUE(testClock().advanceUntil(isOnline, 100ms));
}

TEST(Network, StartWithoutItIsFinishedWhenItComes)
{
    useRemoteHost();
    const TestServer server;
    auto& network = installDouble<FakeConnectivity>();
    await(AuthRepository::signInAsGuest());
    // The network is already gone when the watch starts, so the watch has to notice that without a
    // change being signalled.
    network.offline = true;
    BackendConnectivityService::startNetworkWatch();
    EXPECT_FALSE(await(init()));

    testClock().advance(1min);
    network.setOffline(false);
    // Nobody calls init again: the returning network alone must finish the bootstrap.
    EXPECT_TRUE(testClock().advanceUntil(ready, 2s));
}

TEST_F(Bootstrap, ServerOnLoopbackNeedsNoNetwork)
{
    // The network is reported as missing throughout, yet a minute of checks leaves the local
    // server online.
    installDouble<FakeConnectivity>().offline = true;
    signInAsNewGuest();
    testClock().advance(1min);
    EXPECT_TRUE(isOnline());
}
