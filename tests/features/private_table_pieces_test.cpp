/*
 * Checks the small parts of a private table that need no server and no screen: the wording of its
 * notices, the mapping of a session to a lobby state, and the arithmetic of a bevelled outline.
 * The notice tests pass in both instants or move the test clock past a deadline.
 */
#include "features/private_tables/lobby/casual_lobby_state.h"
#include "features/private_tables/notices/casual_table_notices.h"
#include "features/private_tables/pieces/private_table_pieces.h"
#include "services/locale/locale_service.h"
#include "support/test_environment.h"

TEST(PrivateTablePieces, TheNoticesCountDownInTheirOwnFormat)
{
    // Time left is cut down to whole seconds, so 59,900 ms reads 0:59, and a deadline three
    // seconds past reads zero, not a negative time. The two formats differ in how they pad the
    // minutes.
    const auto now = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    const struct {
        Milliseconds left;
        const char* hostOffline;
        const char* reconnect;
    } cases[]{
        {125s, "2:05", "02:05"},
        {59'900ms, "0:59", "00:59"},
        {-3s, "0:00", "00:00"},
        {11min, "11:00", "11:00"},
    };
    for (const auto& [left, hostOffline, reconnect] : cases) {
        const auto until = now.addMSecs(left.count());
        EXPECT_EQ(CasualTableNoticesViewModel::hostOfflineTimeLeft(until, now), hostOffline);
        EXPECT_EQ(CasualTableNoticesViewModel::reconnectTimeLeft(until, now), reconnect);
    }
}

TEST(PrivateTablePieces, TheHoldShowsTheLeaverBeforeThoseWhoReconnectAndNothingWithoutEither)
{
    CasualTableNoticesViewModel notices;
    EXPECT_FALSE(notices.holdActive());
    notices.setHold(std::nullopt, {{.name = "Sara", .deadline = Clock::now().addSecs(90)}});
    EXPECT_TRUE(notices.holdActive());
    EXPECT_FALSE(notices.holdIsLeave());
    EXPECT_EQ(notices.waits().size(), 1);

    notices.setHold(CasualLeaveClosing{.name = "Kian", .closeAt = Clock::now().addSecs(8)},
                    {{.name = "Sara", .deadline = Clock::now().addSecs(90)}});
    EXPECT_TRUE(notices.holdIsLeave());
    EXPECT_TRUE(notices.leaver().contains("Kian"));
    LocaleService::setLocale(Language::en);
    EXPECT_EQ(notices.closesIn(), "Game closes in 8");
    LocaleService::setLocale(Language::fa);
    EXPECT_EQ(notices.closesIn(), "بسته شدن بازی تا ۸");

    // Each call replaces the whole hold, so empty arguments end it and nothing of the earlier
    // leave may linger.
    notices.setHold(std::nullopt, {});
    EXPECT_FALSE(notices.holdActive());
}

TEST(PrivateTablePieces, TheNoticesStandStillWhileThePageIsCovered)
{
    CasualTableNoticesViewModel notices;
    int redraws = 0;
    QObject::connect(&notices, &ViewModel::changed, [&] { ++redraws; });
    notices.setHostOfflineCloseAt(Clock::now().addSecs(125));
    testClock().advance(3s);
    EXPECT_GE(redraws, 3);

    // Covering the page stops the redraws but not the deadline: 125 - 3 - 10 leaves 112 seconds,
    // the 1:52 expected below.
    notices.setCovered(true);
    redraws = 0;
    testClock().advance(10s);
    EXPECT_EQ(redraws, 0);

    notices.setCovered(false);
    EXPECT_EQ(redraws, 1) << "the notice catches up at once";
    EXPECT_TRUE(notices.hostOffline().startsWith("1:52"));
    testClock().advance(2s);
    // The count still holds the catch-up redraw, so two more ticks make three.
    EXPECT_GE(redraws, 3);
}

TEST(PrivateTablePieces, ALobbySeatsEachSlotWhereItsRoleSits)
{
    CasualTableSession session{.maxPlayers = 3};
    session.seats = {
        {.role = PeriodSeatRole::you, .player = {.name = "Me", .userId = "u0"}},
        {.role = PeriodSeatRole::opponentLeft, .player = {.name = "Sara", .userId = "u1"}},
        {.role = PeriodSeatRole::partner, .player = {.name = "Kian"}},
        PeriodPlayerSlot::placeholder(PeriodSeatRole::opponentRight),
    };
    // The first list matches by name and the second by user id: Kian has no id and is found by
    // name, Sara by u1.
    const auto state = CasualLobbyState::fromSession({"Kian"}, {"u1"}, session, "Waiting for player");
    ASSERT_EQ(state.rules.players.size(), 4);
    EXPECT_EQ(state.phase, HokmPhase::lobby);
    EXPECT_TRUE(state.rules.players[0].isHuman);
    EXPECT_EQ(state.rules.players[1].seat, HokmSeat::opponentLeft);
    EXPECT_TRUE(state.rules.players[1].isDisconnected);
    EXPECT_EQ(state.rules.players[1].avatarAsset, "assets/images/profiles/profile_man.png");
    EXPECT_EQ(state.rules.players[1].level, 1);
    EXPECT_EQ(state.rules.players[2].seat, HokmSeat::you) << "no partner at a table of three";
    EXPECT_TRUE(state.rules.players[2].isDisconnected);
    EXPECT_TRUE(state.rules.players[3].isEmptySeat);
    EXPECT_FALSE(state.rules.players[3].isDisconnected);
    EXPECT_EQ(state.rules.players[3].displayName, "Waiting for player");
}

TEST(PrivateTablePieces, ABevelOutlineStaysInsideItsPanel)
{
    // The third argument is the bevel and the fourth the inset. An inset of 30 cannot fit a height
    // of 20 and is cut to 8, since 20 - 2 × 8 = 4.
    const auto wide = exclusiveBevelBorder(200, 20, 9, 30);
    EXPECT_EQ(wide.inset, 8) << "four pixels of box are left";
    EXPECT_EQ(exclusiveBevelBorder(200, 100, 2, 5).bevel, 0) << "square corners";
    // The inset comes off the bevel, 20 - 5 = 15, while 2 - 5 above stops at zero.
    EXPECT_EQ(exclusiveBevelBorder(200, 100, 20, 5).bevel, 15);
}
