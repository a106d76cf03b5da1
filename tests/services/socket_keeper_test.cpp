/*
 * Checks when SocketKeeper closes the backend socket and when it leaves it open. The fixture signs
 * in, starts the keeper and connects, so a test begins with an open socket that nothing claims. It
 * then takes a claim, either a focus handle or a running room entry, and lets that claim end or
 * the app come back. Time is the test clock's, so a released focus shows only after nextFrames().
 */
#include "core/async/waiting.h"
#include "core/platform/app_lifecycle.h"
#include "server/online_test.h"
#include "services/backend/nakama_websocket_service.h"
#include "services/focus/game_focus_service.h"
#include "services/game/room_entry_lock.h"
#include "services/game/socket_keeper.h"
#include "services/navigation/navigator.h"

using NakamaWebsocketService::isConnected;

namespace {

constexpr Route<> levels{"/levels"};

struct Page : Screen {
    Page()
        : Screen({})
    {
    }
};

class SocketKeeperTest : public SignedInTest {
protected:
    void SetUp() override
    {
        SignedInTest::SetUp();
        SocketKeeper::start();
        ASSERT_TRUE(await(NakamaWebsocketService::connect()));
    }

    // The focus falls a frame after its release.
    static void nextFrames() { testClock().advance(100ms); }

    // Passes through paused so that resumed arrives as a change of state.
    static void comeBack()
    {
        appLifecycle().set(AppLifecycleState::paused);
        appLifecycle().set(AppLifecycleState::resumed);
    }
};

} // namespace

TEST_F(SocketKeeperTest, ClosesTheSocketOnceNoMatchHoldsTheFocus)
{
    auto lobby = GameFocusService::acquire(GameFocusPhase::lobby);
    auto playing = GameFocusService::acquire(GameFocusPhase::playing);
    // The lobby handle is still held, so the end of play alone must not close the socket.
    playing.release();
    nextFrames();
    EXPECT_TRUE(isConnected());

    lobby.release();
    nextFrames();
    EXPECT_FALSE(isConnected());
}

// The page that enters a table has no focus until the table's screen takes it.
TEST_F(SocketKeeperTest, KeepsTheSocketForAnEntryIntoATable)
{
    const auto entry = RoomEntryLock::run([] { return sleepFor(1s); });
    // The entry lasts 1 s. At 500 ms it is still under way, and its end, with no focus held, is
    // what closes the socket.
    testClock().advance(500ms);
    comeBack();
    EXPECT_TRUE(isConnected());

    await(entry);
    EXPECT_FALSE(isConnected());
}

TEST_F(SocketKeeperTest, ClosesAnIdleSocketWhenTheAppComesBack)
{
    auto playing = GameFocusService::acquire(GameFocusPhase::playing);
    comeBack();
    EXPECT_TRUE(isConnected());

    // Assigning an empty handle lets go of the focus, as release() does.
    playing = {};
    nextFrames();
    ASSERT_FALSE(isConnected());
    ASSERT_TRUE(await(NakamaWebsocketService::connect()));
    comeBack();
    EXPECT_FALSE(isConnected());
}

// A page may connect after the last match has let go of the focus, or close before it takes one.
TEST_F(SocketKeeperTest, ClosesAnUnclaimedSocketOnTheWayHome)
{
    Navigator::define<Page>(levels);
    Navigator::replaceAll(std::make_shared<Page>());
    nextFrames();
    ASSERT_TRUE(await(NakamaWebsocketService::connect()));
    // A second page on top of the first gives popToHome() something to pop.
    Navigator::push(levels);
    nextFrames();
    EXPECT_TRUE(isConnected());

    const auto entry = RoomEntryLock::run([] { return sleepFor(1s); });
    Navigator::popToHome();
    nextFrames();
    EXPECT_TRUE(isConnected()) << "an entry into a table holds it";
    await(entry);
    ASSERT_FALSE(isConnected());

    ASSERT_TRUE(await(NakamaWebsocketService::connect()));
    Navigator::push(levels);
    nextFrames();
    Navigator::popToHome();
    nextFrames();
    EXPECT_FALSE(isConnected());
}
