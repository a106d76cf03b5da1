/*
 * Exercises the saved record of an active match, its resumption from the server's report, and the
 * services around it: the room entry lock, the polled gameplay lock, pending results and the level
 * list. Most tests script RPC answers on a test server, then move the test clock so that polls,
 * retries and expiry happen in a known order. The resume tests share a signed-in fixture that
 * starts on a home page and feeds the same match id to every report. Entry is gated, so a test
 * that resumes twice must reset the gate in between.
 */
#include "core/async/waiting.h"
#include "server/online_test.h"
#include "services/focus/game_focus_service.h"
#include "services/game/active_match_resume_prompt.h"
#include "services/game/active_match_session_service.h"
#include "services/game/gameplay_levels_service.h"
#include "services/game/gameplay_lock_service.h"
#include "services/game/match_result_pending_service.h"
#include "services/game/room_entry_lock.h"
#include "services/navigation/navigator.h"
#include "services/toast/app_top_toast.h"

using namespace ActiveMatchSessionService;
using namespace ActiveMatchResumePrompt;
using testing::SizeIs;

namespace {

struct Page : Screen {
    // The default argument lets the fixture build its home page without a game session.
    explicit Page(HokmGameSession = {})
        : Screen({})
    {
    }
};

class Resume : public SignedInTest {
protected:
    Resume()
    {
        Navigator::define<Page>(Routes::hokmPlay);
        Navigator::define<Page>(Routes::hokmMatching);
        // home is declared further down but, as a member, is initialised before this body runs, so
        // it already holds a page here.
        Navigator::replaceAll(home);
    }

    // The match id and room code are fixed; the private table test relies on "123" coming back as
    // its table number.
    void report(const QString& mode, const QString& phase)
    {
        server.answerRpc("player_resume",
                         {{"active", true},
                          {"available", true},
                          {"match_id", "m"},
                          {"mode", mode},
                          {"phase", phase},
                          {"room_code", "123"}});
    }

    const std::shared_ptr<Page> home = std::make_shared<Page>();
};

using GameplayLock = SignedInTest;
using PendingResults = SignedInTest;
using GameplayLevels = SignedInTest;

} // namespace

TEST(ActiveMatchRecord, LastsHalfAnHourOrUntilItIsAbandoned)
{
    ActiveMatchSnapshot match{
        .mode = ActiveMatchMode::exclusive,
        .matchId = "m",
        .matchedSlots = {{.name = "Sara", .level = 3}},
        .savedAtMs = Clock::now().toMSecsSinceEpoch(),
        .table = {.tableNumber = "42", .maxPlayers = 3, .tableStyleId = "table10", .entryCoins = 9}};
    // The id is abandoned before it is saved, and the snapshot must still be readable afterwards.
    abandon("m");
    save(match);
    // This second save, made from the session form of the same match, must not cost the record its
    // mode or table details.
    saveRanked(match.toHokmSession());
    // The limit is inclusive: at exactly 30 minutes the record is still read, one millisecond
    // later it is gone.
    testClock().advance(30min);
    EXPECT_EQ(readSnapshot(), match);
    testClock().advance(1ms);
    EXPECT_EQ(readSnapshot(), std::nullopt);

    // This abandons 25 ids. Afterwards "0" is forgotten and "1" is still known, which fits a
    // memory of the latest 24.
    for (int id = 0; id <= 24; ++id)
        abandon(QString::number(id));
    EXPECT_FALSE(wasAbandoned("0"));
    EXPECT_TRUE(wasAbandoned("1"));

    // Unusable text gives no snapshot at all rather than a half-filled one; the last case has a
    // number where the table number is text.
    for (const auto* text : {"", "[]", R"({"match_id": "m"})", R"({"match_id": "m", "table_number": 4})"})
        EXPECT_EQ(ActiveMatchSnapshot::fromJsonString(text), std::nullopt) << text;
}

TEST(RoomEntryLock, ASecondEntryIsDroppedAndAFailureFreesTheLock)
{
    int entries = 0;
    // The entry stays unfinished until the test fails it, which keeps the lock held while a second
    // run is tried.
    const Completer<> entry;
    const auto enter = [&] { return ++entries, entry.task(); };
    const auto first = RoomEntryLock::run(enter);
    // The dropped run is done at once and never calls enter, so the final count of 2 is the first
    // run and the one after the failure.
    EXPECT_TRUE(RoomEntryLock::run(enter).isDone());
    entry.fail(std::make_exception_ptr(std::logic_error("refused")));
    EXPECT_THROW(await(first), std::logic_error);
    // The failure is the test's own, so it is awaited: an uncaught one in the log is a fault.
    EXPECT_THROW(await(RoomEntryLock::run(enter)), std::logic_error);
    EXPECT_EQ(entries, 2);
}

TEST_F(Resume, ARankedMatchIsOpenedOncePerForegroundPeriod)
{
    // Padding and capitals in the mode must not hide a ranked match.
    report(" RANKED ", "lobby");
    // Two refusals and then an answer make three calls. Since two entries overlap below, three in
    // total shows that they share one series of tries.
    server.failNext("player_resume", Fate::refused, 2);
    const auto shared = enterCasualIfAny(*home);
    EXPECT_TRUE(await(enterCasualIfAny(*home)));
    EXPECT_THAT(server.calls("player_resume"), SizeIs(3));
    EXPECT_TRUE(Navigator::isShowing("/hokm-matching"));

    Navigator::popToHome();
    // Going home does not reopen the gate: the match was already opened in this period.
    EXPECT_FALSE(await(enterActiveIfAny(*home)));
    resetSessionGate();
    report("ranked", "dealing");
    // A match past the lobby is not for the casual entry, and that refusal must not use up the
    // gate, because the next call still has to open it.
    EXPECT_FALSE(await(enterCasualIfAny(*home)));
    EXPECT_TRUE(await(enterActiveIfAny(*home)));
    EXPECT_TRUE(Navigator::isShowing("/hokm-play"));

    resetSessionGate();
    // The server still reports the match, but the local abandonment wins.
    abandon("m");
    EXPECT_FALSE(await(enterActiveIfAny(*home)));
}

TEST_F(Resume, APrivateTableIsRejoinedOrElseForgottenWhenItIsGone)
{
    // These are static because a local class and a lambda without captures cannot use the
    // function's automatic variables.
    static int tries = 0;
    static QString opened;
    struct Table : RejoinedTable {
        Task<> waitForLobbySnapshot() override { return sleepFor(1h); }
        void open(const ActiveMatchSnapshot& match, const ActiveMatchStatus&) override
        {
            opened = match.table.tableNumber;
        }
    };
    registerPrivateTable(ActiveMatchMode::period, [](ActiveMatchSnapshot) -> Task<std::shared_ptr<RejoinedTable>> {
        // The count runs through both entries. Tries 1 to 3 find no table and the 4th does; the
        // second entry makes tries 5 to 8, all empty, and then gives up.
        co_return ++tries == 4 ? std::make_shared<Table>() : nullptr;
    });
    report("period", "playing");
    EXPECT_TRUE(await(enterActiveIfAny(*home)));
    EXPECT_EQ(opened, "123");

    resetSessionGate();
    EXPECT_FALSE(await(enterActiveIfAny(*home)));
    EXPECT_EQ(tries, 8);
    // Giving up also abandons the match, so it is not offered again, and tells the player by
    // toast.
    EXPECT_TRUE(wasAbandoned("m"));
    EXPECT_EQ(AppTopToast::current().value()->message, matchNoLongerAvailableText());
}

TEST_F(GameplayLock, BlocksOnlyWhenThereIsNoMatchToResume)
{
    server.answerRpc("gameplay_lock_status", {{"locked", true}});
    testClock().advance(3s);
    EXPECT_TRUE(GameplayLockService::isLocked());

    // A lock that names a match does not block, since the player can go back to that match.
    server.answerRpc("gameplay_lock_status", {{"locked", true}, {"match_id", "m"}});
    testClock().advance(3s);
    EXPECT_FALSE(GameplayLockService::isLocked());
    EXPECT_EQ(GameplayLockService::liveMatchId().value(), "m");
    GameplayLockService::forgetMatch(" m ");
    EXPECT_EQ(GameplayLockService::activeMatchId(), "");
}

TEST_F(GameplayLock, IsPolledSlowlyDuringAMatchAndReleasedAfterIt)
{
    // Subtracting the earlier count leaves only the polls made within the span.
    const auto pollsWithin = [&](Milliseconds span) {
        const auto before = server.calls("gameplay_lock_status").size();
        testClock().advance(span);
        return server.calls("gameplay_lock_status").size() - before;
    };
    auto focus = GameFocusService::acquire(GameFocusPhase::playing);
    EXPECT_EQ(pollsWithin(21s), 2U);
    focus.release();
    // Releasing the focus brings back quick polling, 3 polls in 5 s against 2 in 21 s, and sends
    // one release of the lock.
    EXPECT_EQ(pollsWithin(5s), 3U);
    EXPECT_THAT(server.calls("gameplay_lock_release"), SizeIs(1));
    GameplayLockService::resetForSignOut();
    EXPECT_EQ(pollsWithin(1min), 0U);
}

TEST_F(PendingResults, ArePromptedAtHomeAndStayHiddenOnceAcknowledged)
{
    using namespace MatchResultPendingService;
    int prompts = 0;
    const auto listening = promptDue().subscribe([&] { ++prompts; });
    // Only the first two entries are usable, one named by id and the other by match_id; the empty
    // object and the number are skipped.
    const auto results = Json::parse(R"([{"id": "a"}, {"match_id": "m"}, {}, 3])").value();
    applyFromServer(results);
    testClock().advance(1s);
    EXPECT_EQ(prompts, 0);

    setHomeReady(true);
    // The server refuses the acknowledgement and then sends the same list again, yet "m" must stay
    // hidden, leaving one result pending.
    server.refuseRpc("match_result_ack", 500, "down");
    await(acknowledge(" m "));
    applyFromServer(results);
    // Several calls here could each ask for a prompt, but they must end in a single one.
    schedulePromptIfNeeded();
    testClock().advance(1s);
    EXPECT_EQ(prompts, 1);
    EXPECT_THAT(pending(), SizeIs(1));
}

TEST_F(GameplayLevels, TheServerChoosesThemAndOverridesTheirNumbers)
{
    using namespace GameplayLevelsService;
    EXPECT_THAT(levels().value(), SizeIs(4));
    // The unknown id is dropped, leaving two levels, and the beginner level comes first although
    // it was sent last. The fee 300.9 is cut to 300, while the hand count sent as text is ignored
    // and stays 3.
    server.answerRpc(
        "gameplay_levels",
        jsonOf(
            R"({"levels": [{"id": "unrivaled"}, {"id": "other"}, {"id": "beginner", "entry_fee": 300.9, "hand_count": "5"}]})"));
    EXPECT_TRUE(await(syncFromServer()));
    // An empty list counts as a failed sync and leaves the previous two levels in place.
    server.answerRpc("gameplay_levels", jsonOf(R"({"levels": []})"));
    EXPECT_FALSE(await(syncFromServer()));

    ASSERT_THAT(levels().value(), SizeIs(2));
    EXPECT_EQ(levels().value().first().entryFee, 300);
    EXPECT_EQ(levels().value().first().handCount, 3);
    // A level that the server did not list can still be looked up, with its built-in numbers.
    EXPECT_EQ(levelFor(GameplayLevelId::quendals), GameplayLevel::builtIn(GameplayLevelId::quendals));
}
