/*
 * Plays private tables from end to end against the development server, with one signed-in player
 * on the real screens and other people driven by direct server calls. A test gets a table entry by
 * creating, joining or resuming, hands it to the play screen, and then follows the lobby, the
 * start, the match and the way out. Where the order of messages matters, a test works on the
 * connection itself, before or without a screen. Results are checked on screen, in the saved
 * session that allows a resume, and in the server's own accounts.
 */
#include "core/platform/app_lifecycle.h"
#include "core/text/outside_text.h"
#include "devserver/server.h"
#include "devserver/wire/realtime.h"
#include "features/private_tables/play/casual_play_view_model.h"
#include "features/private_tables/styles/period_table_select_view_model.h"
#include "hokm/hokm_match_result.h"
#include "rig/table_player.h"
#include "server/test_player.h"
#include "services/backend/nakama_client_service.h"
#include "services/game/active_match_session_service.h"
#include "services/locale/locale_service.h"
#include "services/match/match_opcode.h"
#include "services/navigation/navigator.h"
#include "services/tables/casual_room_connection.h"
#include "services/tables/casual_table_entry.h"

namespace {

// Looks at the raw bytes of a message, so it depends on compact JSON with a quoted op code. The
// closing quote matters: without it, a code such as "41" would match as well.
bool isLobbyLeave(const QByteArray& message)
{
    return message.contains("match_data_send") && message.contains(R"("op_code":"4")");
}

class PrivateTable : public testing::Test {
protected:
    void SetUp() override
    {
        LocaleService::setLocale(Language::en);
        rig.startSignedIn({{"coins", 50'000}});
        rig.server().control("vip", {{"days", 1}});
        for (auto* other : {&bita, &kian}) {
            other->control("vip", {{"days", 1}});
            other->control("account", {{"coins", 50'000}});
        }
    }

    // Keeps the match id before the screen is pushed, because the screen may close itself at once
    // and the test still has to ask about that match. A failed assertion here returns from this
    // helper, not from the test, so the caller runs on with the match id it had before.
    void open(const TableEntryResult& args)
    {
        ASSERT_TRUE(args);
        matchId = args->session.matchId;
        Navigator::push(args->session.isFriendly() ? Routes::periodPlay : Routes::exclusivePlay, *args);
        rig.settle();
    }

    // Looks the view model up anew on every call, since a resumed table gets a new screen. The
    // result is null while no play screen is shown, so callers first wait for the screen or test
    // the pointer.
    CasualPlayViewModel* screen()
    {
        auto* view = rig.find("casualPlayScreen");
        return view ? view->property("vm").value<CasualPlayViewModel*>() : nullptr;
    }

    // Sits down at the table by its number or code, and plays whenever it is asked to.
    void sitDown(TestPlayer& other, const QString& procedure, const QJsonObject& payload)
    {
        const auto reply = other.rpc(procedure, payload);
        // Set before the join, so that the player already answers by itself when the first request
        // to play arrives. An empty string from the join means that it succeeded.
        other.playsByItself = true;
        EXPECT_EQ(other.join(reply["match_id"].toString()), "");
    }

    // Reads the account held by the server, so a balance that merely looks right on the client
    // does not pass.
    qint64 coinsOnServer() { return rig.server().control("account")["coins"].toInteger(); }

    // Must stay the first member: the players below are built from the rig and its server, and
    // members are destroyed in reverse order, which keeps the rig alive until they are gone.
    ViewRig rig;
    TablePlayer player{rig};
    TestPlayer bita{rig.server(), "Bita"};
    TestPlayer kian{rig.server(), "Kian"};
    QString matchId;
};

} // namespace

TEST_F(PrivateTable, AFriendJoinsByTheCodeAndTheMatchIsPlayedToItsEnd)
{
    open(await(CasualTableEntry::create(PeriodTableDraft{.handCount = 3})));
    EXPECT_TRUE(rig.showsText("Game room created! Invite your friends"));
    EXPECT_TRUE(rig.showsText("Delete table"));
    EXPECT_FALSE(rig.find("emojis")) << "no chat in a lobby";
    const auto code = rig.item("tableCode").property("text").toString();
    EXPECT_EQ(code.size(), 5);

    // With three seats still open the start is refused with a notice, and the table has to remain
    // in its lobby.
    rig.click("startGame");
    EXPECT_TRUE(rig.showsText("Not all players have joined yet."));
    EXPECT_TRUE(screen()->inLobby());

    sitDown(bita, "period_room_join", {{"code", code}});
    ASSERT_TRUE(rig.waitUntil([&] { return screen()->session().occupiedCount() == 2; }));
    EXPECT_EQ(screen()->session().seats[2].player.name, "Bita") << "the second person is the host's partner";
    // Bots take the seats that stay empty.
    ASSERT_TRUE(rig.waitUntil([&] { return screen()->isFull(); }, 1min));
    EXPECT_FALSE(rig.find("waitingBox"));

    rig.click("startGame");
    rig.item("startCountdown");
    // Back from elsewhere during the countdown, the player is taken into the match at once.
    appLifecycle().set(AppLifecycleState::paused);
    rig.wait(100ms);
    appLifecycle().set(AppLifecycleState::resumed);
    // The short limit is what checks "at once": the return to the foreground has to bring the
    // match, not a countdown that runs to its end.
    ASSERT_TRUE(rig.waitUntil([&] { return screen()->match() != nullptr; }, 500ms));
    // The pointer is kept for its identity. A second start would put another match object in its
    // place and lose the play so far, which the comparison after the late countdown call would
    // show.
    const auto* match = screen()->match();
    EXPECT_TRUE(rig.showsText("Close game room"));
    // The countdown may end after the first view has already started the match.
    screen()->countdownDone();
    EXPECT_EQ(screen()->match(), match);

    ASSERT_TRUE(player.playUntil(HokmPhase::gameEnd));
    rig.item("gameEnd");
    ASSERT_TRUE(rig.waitUntil([&] { return rig.item("exitMatch").isEnabled(); }, 10s));
    rig.click("exitMatch");
    EXPECT_FALSE(rig.find("casualPlayScreen"));
    // A table that was played out must leave nothing behind for the home screen to resume, and its
    // match id is remembered as one not to return to.
    EXPECT_FALSE(ActiveMatchSessionService::readSnapshot());
    EXPECT_TRUE(ActiveMatchSessionService::wasAbandoned(matchId));
}

TEST_F(PrivateTable, AnExclusiveTablePaysItsPrizeToTheWinner)
{
    // Read before the table is created, so that the entry fee falls between the two readings
    // whenever the server takes it.
    const auto before = std::array{coinsOnServer(), bita.coins(), kian.coins()};
    open(await(CasualTableEntry::create(ExclusiveTableDraft{.maxPlayers = 3, .entryCoins = 1000, .handCount = 3})));
    EXPECT_TRUE(rig.showsText("Vorav Azevorize table created! Waiting for players"));
    const auto number = rig.item("tableCode").property("text").toString();
    sitDown(bita, "exclusive_table_join", {{"table_number", number}});
    sitDown(kian, "exclusive_table_join", {{"table_number", number}});
    ASSERT_TRUE(rig.waitUntil([&] { return screen()->isFull(); }));

    rig.click("startGame");
    ASSERT_TRUE(player.playUntil(HokmPhase::gameEnd));
    rig.item("exclusiveGameEnd");
    EXPECT_FALSE(rig.find("gameEnd")) << "an exclusive table has a result panel of its own";
    EXPECT_EQ(rig.findAll("winnerPanel").size(), 1);
    EXPECT_EQ(rig.findAll("loserPanel").size(), 2);
    EXPECT_TRUE(rig.showsText("2,000"));
    EXPECT_TRUE(rig.showsText("1,000"));
    // The exit stays disabled until the payment has arrived. Waiting for it also makes the second
    // reading of the balances below a settled one.
    EXPECT_FALSE(rig.item("exitMatch").isEnabled()) << "the prize is still on its way";
    ASSERT_TRUE(rig.waitUntil([&] { return rig.item("exitMatch").isEnabled(); }, 10s));

    const bool won = HokmMatchResult::humanWon(player.state());
    const auto after = std::array{coinsOnServer(), bita.coins(), kian.coins()};
    std::vector<qint64> changes;
    for (std::size_t index = 0; index < after.size(); ++index)
        changes.push_back(after[index] - before[index]);
    // Three entries of 1,000 are paid and one prize of 2,000 comes back, so the winner ends 2,000
    // - 1,000 = 1,000 up and the two others 1,000 down. The client's own view of who won has to
    // agree with the server's money.
    EXPECT_EQ(changes[0], won ? 1000 : -1000);
    EXPECT_EQ(std::ranges::count(changes, 1000), 1) << "the prize is twice the entry, paid to the winner";
    EXPECT_EQ(std::ranges::count(changes, -1000), 2);

    rig.click("exitMatch");
    EXPECT_FALSE(rig.find("casualPlayScreen"));
}

TEST_F(PrivateTable, ACloseOrAStartThatComesBeforeTheScreenIsNotLost)
{
    const auto closing = kian.rpc("period_room_create", {{"hand_count", 3}});
    auto args = await(CasualTableEntry::join(CasualTableKind::friendly, closing["room_code"].toString()));
    ASSERT_TRUE(args);
    kian.rpc("period_room_close", {{"match_id", closing["match_id"]}});
    // No screen exists yet, so the connection itself has to remember the reason for the close. The
    // second that follows puts the event well in the past before the screen is opened.
    ASSERT_TRUE(rig.waitUntil([&] { return args->connection->closeReason().has_value(); }, 5s));
    rig.wait(1s);
    open(args);
    // The screen finds the stored reason, shows the notice and takes itself away.
    EXPECT_FALSE(rig.find("casualPlayScreen"));
    EXPECT_TRUE(rig.showsText("The host deleted the table."));
    EXPECT_TRUE(ActiveMatchSessionService::wasAbandoned(matchId));

    const auto starting = bita.rpc("period_room_create", {{"hand_count", 3}});
    EXPECT_EQ(bita.join(starting["match_id"].toString()), "");
    args = await(CasualTableEntry::join(CasualTableKind::friendly, starting["room_code"].toString()));
    ASSERT_TRUE(args);
    ASSERT_TRUE(rig.waitUntil([&] { return args->connection->toTableSession().isFull(); }, 1min));
    bita.playsByItself = true;
    bita.send(MatchOpcode::startTable);
    // The same for a start: the flag is set while nothing shows the table, and the screen opened
    // later has to begin from it instead of waiting for a message that has already passed.
    ASSERT_TRUE(rig.waitUntil([&] { return args->connection->isStarted(); }, 5s));
    rig.wait(1s);
    open(args);
    // Either state is right, as the countdown may still run or may already have given way to the
    // match.
    EXPECT_TRUE(screen()->starting() || screen()->match());
    ASSERT_TRUE(player.playUntil([&] { return player.state().phase != HokmPhase::lobby; }, 1min));
}

TEST_F(PrivateTable, ASnapshotThatComesWhileAGuestLeavesSavesNothingAgain)
{
    const auto hosted = bita.rpc("period_room_create", {{"hand_count", 3}});
    const auto args = await(CasualTableEntry::join(CasualTableKind::friendly, hosted["room_code"].toString()));
    ASSERT_TRUE(args);
    const auto connection = args->connection;
    open(args);
    EXPECT_FALSE(rig.showsText("Game room created!")) << "only the host is greeted";
    EXPECT_FALSE(rig.find("tableCode")) << "only the host shows the code";
    EXPECT_FALSE(rig.find("hostOffline")) << "a friendly table does not tell of its absent host";
    EXPECT_TRUE(rig.showsText("Close game room"));
    ASSERT_TRUE(ActiveMatchSessionService::readSnapshot());

    // The server hears of the leave only when the close call comes, late; meanwhile another player sits down.
    rig.server().dropMessages(isLobbyLeave);
    rig.server().failNext("period_room_close", Fate::lost);
    rig.click("leaveTable");
    rig.item("leaveDialog");
    rig.wait(5s);
    rig.click("yes");
    int heardWhileLeaving = 0;
    // Listens beside the screen, on the same connection, to prove that lobby snapshots really
    // arrive during the leave. Without the check that some were heard, the test would also pass if
    // none came and the case were never tried.
    const auto counting = connection->lobby().subscribe([&](const CasualLobbySnapshot&) { ++heardWhileLeaving; });
    sitDown(kian, "period_room_join", {{"code", hosted["room_code"]}});
    ASSERT_TRUE(rig.waitUntil([&] { return !rig.find("casualPlayScreen"); }, 1min));
    EXPECT_GT(heardWhileLeaving, 0);
    // Joining saved a session, as checked before the leave. A late snapshot must not write it
    // back, or the home screen would return the player to a table they have left.
    EXPECT_FALSE(ActiveMatchSessionService::readSnapshot());
    EXPECT_TRUE(ActiveMatchSessionService::wasAbandoned(matchId));
}

TEST_F(PrivateTable, TheLobbyLeadsWithTheReadySnapshotWhenPlayFollowsAtOnce)
{
    // No screen is opened here, so what is heard is the connection's own order of events. It also
    // leaves the closing of the connection to the test, at the end.
    const auto args = await(CasualTableEntry::create(PeriodTableDraft{.handCount = 3}));
    ASSERT_TRUE(args);
    std::vector<QString> heard;
    const auto snapshots = args->connection->lobby().subscribe(
        [&](const CasualLobbySnapshot& snapshot) { heard.push_back(snapshot.ready ? "ready" : "waiting"); });
    const auto live = args->connection->playLive().subscribe([&] { heard.push_back("live"); });
    rig.wait(1s);
    // Drops the snapshots that came with creating the table, so that the final comparison covers
    // just the two messages sent below.
    heard.clear();

    // Both in one breath, as a server that was slow to say ready would send them.
    auto& realtime = rig.server().core().realtime();
    const QJsonObject you{{"role", "you"}, {"display_name", "Me"}, {"is_found", true}};
    realtime.send(args->session.matchId, NakamaClientService::userId(), MatchOpcode::lobbySnapshot,
                  {{"ready", true}, {"is_host", true}, {"target_hands", 3}, {"slots", QJsonArray{you, you, you, you}}});
    realtime.send(args->session.matchId, NakamaClientService::userId(), MatchOpcode::playerView, {{"your_seat", 0}});
    rig.wait(1s);
    // An exact comparison: live before ready, a repeated snapshot or a missing one would all fail
    // it.
    EXPECT_EQ(heard, (std::vector<QString>{"ready", "live"}));
    await(args->connection->dispose(true));
}

TEST_F(PrivateTable, AMatchInPlayIsResumedAndLeavingItLosesIt)
{
    const auto hosted = bita.rpc("period_room_create", {{"hand_count", 3}});
    EXPECT_EQ(bita.join(hosted["match_id"].toString()), "");
    bita.playsByItself = true;
    open(await(CasualTableEntry::join(CasualTableKind::friendly, hosted["room_code"].toString())));
    ASSERT_TRUE(rig.waitUntil([&] { return screen()->isFull(); }, 1min));
    bita.send(MatchOpcode::startTable);
    ASSERT_TRUE(player.playUntilOwnTurn());

    // As after a restart: the screen goes without a word to the server, which keeps the seat, and the home screen
    // takes the player back to the table.
    const QPointer<CasualPlayViewModel> before = screen();
    Navigator::popToHome();
    const auto saved = ActiveMatchSessionService::readSnapshot();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->mode, ActiveMatchMode::period);
    EXPECT_EQ(saved->table.tableNumber, hosted["room_code"].toString());
    // The order of the conditions matters: once the old view model is gone, a screen that is found
    // can only be the resumed one, and the pointer is tested before its match is read.
    ASSERT_TRUE(rig.waitUntil([&] { return before.isNull() && screen() && screen()->match(); }));
    EXPECT_FALSE(screen()->inLobby());
    EXPECT_FALSE(rig.showsText("Game room created!"));
    EXPECT_EQ(screen()->session().matchId, matchId);
    ASSERT_TRUE(player.playUntilOwnTurn());

    rig.click("leaveTable");
    rig.item("leaveDialog");
    rig.wait(5s);
    rig.click("yes");
    rig.item("gameEnd");
    // Leaving in the middle of play counts as a defeat, unlike leaving a lobby, so the end of the
    // game is shown first.
    EXPECT_FALSE(HokmMatchResult::humanWon(player.state()));
    EXPECT_TRUE(screen()) << "the result is shown before the table is left";
}

TEST_F(PrivateTable, ALockedTableCannotBeChosenButTheOneThatWasGivenCanBeConfirmed)
{
    // The call returns at once with a pending result, which is done when the sheet is confirmed or
    // left.
    const auto chosen =
        Navigator::show<PeriodTableSelectViewModel>(PeriodGameTablesData::byId(PeriodGameTableId::table3));
    rig.settle();
    rig.click("table5");
    EXPECT_TRUE(rig.showsText("This table is locked. Buy it from the shop."));
    rig.wait(2s);
    rig.click("table5");
    // The notice lasts three seconds from the latest tap. This is four seconds after the first tap
    // but two after the second, so it still shows; another 1.5 seconds make 3.5 and it is gone.
    rig.wait(2s);
    EXPECT_TRUE(rig.showsText("This table is locked.")) << "a second tap keeps the notice for three more seconds";
    rig.wait(1500ms);
    EXPECT_FALSE(rig.showsText("This table is locked."));

    rig.click("confirm");
    ASSERT_TRUE(chosen.isDone());
    // The taps on the locked table must not have moved the choice from the table that was passed
    // in.
    EXPECT_EQ(chosen.result()->id, PeriodGameTableId::table3);

    const auto free = Navigator::show<PeriodTableSelectViewModel>(PeriodGameTableStyle{});
    rig.settle();
    rig.click("table5");
    // Choosing a table that is free takes the notice down without waiting out its time.
    rig.click("table0");
    EXPECT_FALSE(rig.showsText("This table is locked."));
    ScreenStack::instance().back();
    rig.settle();
    ASSERT_TRUE(free.isDone());
    // Going back completes the result without a value, so a caller can tell it from a confirmed
    // choice.
    EXPECT_FALSE(free.result());
}

TEST_F(PrivateTable, AFriendWhoLeavesTheMatchClosesTheTableAfterANotice)
{
    open(await(CasualTableEntry::create(PeriodTableDraft{.handCount = 3})));
    sitDown(bita, "period_room_join", {{"code", rig.item("tableCode").property("text").toString()}});
    ASSERT_TRUE(rig.waitUntil([&] { return screen()->isFull(); }, 1min));
    rig.click("startGame");
    ASSERT_TRUE(player.playUntilOwnTurn());
    EXPECT_FALSE(rig.find("holdOverlay"));

    bita.send(MatchOpcode::leave);
    rig.item("holdOverlay");
    EXPECT_TRUE(rig.showsText(OutsideText::inSentence("Bita") + " left the game"));
    EXPECT_TRUE(rig.showsText("Game closes in "));
    // Fifteen seconds leave a margin over the ten that the server gives a table after a leave.
    ASSERT_TRUE(rig.waitUntil([&] { return !rig.find("casualPlayScreen"); }, 15s));
    EXPECT_TRUE(rig.showsText("The game ended because a player left."));
    EXPECT_TRUE(ActiveMatchSessionService::wasAbandoned(matchId));
}

TEST_F(PrivateTable, TheNoticeOfALeaveIsShownAtOnceWhilePlayIsStillBeingDealt)
{
    open(await(CasualTableEntry::create(PeriodTableDraft{.handCount = 3})));
    sitDown(bita, "period_room_join", {{"code", rig.item("tableCode").property("text").toString()}});
    ASSERT_TRUE(rig.waitUntil([&] { return screen()->isFull(); }, 1min));
    rig.click("startGame");
    // A card in hand shows that dealing has begun while later views are still queued for display.
    // The notice has to pass them, hence the half second allowed below.
    ASSERT_TRUE(rig.waitUntil([&] { return rig.find("handCard"); }, 20s));

    // The table closes ten seconds after the leave, sooner than the views before it have all been shown.
    bita.send(MatchOpcode::leave);
    EXPECT_TRUE(rig.waitUntil([&] { return rig.find("holdOverlay"); }, 500ms));
    // Two values are accepted because a second may have ticked over since the leave.
    EXPECT_TRUE(rig.showsText("Game closes in 9") || rig.showsText("Game closes in 10"));
}
