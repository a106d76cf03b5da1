/*
 * Plays one match of the client's services against a TestServer on the virtual clock and gives
 * back a Story of it. simulateMatch first puts the clock, preferences and display in place, then
 * runs a SimulatedMatch, which signs in, funds the account, takes a seat, plays until the table
 * closes and holds what it showed against the server's account. Failed checks gather in the one
 * Story that the match, its faults and its judge share, and the first of them ends the play.
 */
#include "simulation/simulated_match.h"

#include "core/async/frames.h"
#include "core/data/preferences.h"
#include "core/logging/app_logger.h"
#include "services/account/player_state_repository.h"
#include "services/auth/auth_repository.h"
#include "services/backend/backend_bootstrap.h"
#include "services/backend/nakama_client_service.h"
#include "services/game/active_match_repository.h"
#include "services/game/active_match_session_service.h"
#include "services/match/link/match_ending.h"
#include "services/match/moves/table_gifts.h"
#include "services/wallet/balance_service.h"
#include "simulation/headless_table.h"
#include "simulation/scenarios.h"
#include "simulation/table_judge.h"
#include "support/test_environment.h"

namespace {

constexpr qint64 startingCoins = 100'000;
constexpr auto longestMatch = 3h;

// What the player saw and did, to be held against the server's books.
struct Sitting {
    // Empty when the table closed without a result; checkBooks then skips the winner and the
    // prize.
    std::optional<bool> won;
    qint64 payout = 0;
    bool forfeited = false;
    int giftsTried = 0;
    int giftsConfirmed = 0;
};

class SimulatedMatch : public Owner {
public:
    SimulatedMatch(quint32 seed, Story& story)
        : m_dice(seed)
        , m_server({.seed = seed})
        , m_story(story)
    {
        // Watched from the constructor on, so that log records from signing in and seating are
        // checked too.
        watch(AppLogger::records(), [this](const QByteArray& record) { checkLog(Json::parse(record).value()); });
    }

    void run()
    {
        await(AuthRepository::signInAsGuest());
        account({{"coins", startingCoins}, {"as", 6}});
        // Past the guided first match, which is played for nothing.
        m_server.control("skip_tutorial", {{"user_id", NakamaClientService::userId()}});
        await(BackendBootstrap::completeAfterAuth());

        const auto seating = await(takeASeat(m_dice, m_server));
        const auto sitting = play(seating);
        // A failure can leave an empty Sitting, whose zero gift counts would make each gift paid
        // for look like missing coins.
        if (m_story.failures.isEmpty())
            checkBooks(seating, sitting);
    }

private:
    // Without changes it sends only the user id, which is how checkBooks reads the coins.
    Json account(QJsonObject changes = {})
    {
        changes["user_id"] = NakamaClientService::userId();
        return m_server.control("account", changes);
    }

    void checkLog(const Json& record)
    {
        const auto message = record["msg"].text();
        const auto line = message + ' ' + record["error"].text();
        if (record["level"].text() != "INFO")
            m_story.tell("log: " + line);
        // Other records above INFO are only told; these messages fail the match at whatever level
        // they come.
        m_story.expect(!QStringList{"uncaught zone error", "present failed", "match end failed"}.contains(message),
                       line);
    }

    Sitting play(const Seating& seating)
    {
        const FaultInjector faults(m_server, m_dice, m_story, int(seating.companions.size()));
        HeadlessTable table(seating.session, seating.options, m_dice);
        auto& controller = table.controller();
        {
            // The judge has a scope of its own, so that it stops watching before the ending is
            // dismissed and the table is closed.
            const TableJudge judge(controller, m_server, faults, m_story);
            const auto isDone = [&] { return table.isOver() || !m_story.failures.isEmpty(); };
            m_story.expect(testClock().advanceUntil(isDone, longestMatch), "the match does not end");
        }

        // Reached only after a failure has been recorded, be it the judge's or the time limit's,
        // so run never checks the books with this empty result.
        if (!table.isOver())
            return {};

        const auto& state = controller.state();
        const bool ended = state.phase == HokmPhase::gameEnd;
        // Taken before the ending is dismissed and time moves on, as state refers to the
        // controller's own.
        const Sitting sitting{state.rules.matchHumanWon, state.rules.matchPayoutCoins, table.hasForfeited(),
                              table.giftsTried(), controller.gifts().sentCount()};
        m_story.outcome = sitting.forfeited ? "forfeited" : ended ? "played to the end" : "left as unavailable";
        if (!ended && !sitting.forfeited)
            m_story.expect(!isPlayedOn(), "the table closed while the server played the match on");
        if (ended)
            controller.ending().dismiss();

        // The screen is destroyed at any point of what the controller was still doing.
        testClock().advance(m_dice.between(0ms, 1s));
        // Asked after the extra time, so that a report which comes late or twice within it is
        // counted as well.
        m_story.expect(table.unavailableReports() == (ended ? 0 : 1), "the screen was not told exactly once to close");
        return sitting;
    }

    // Asked of the server itself, past the faulty network.
    bool isPlayedOn()
    {
        const auto view = m_server.control("view", {{"user_id", NakamaClientService::userId()}});
        const auto phase = Json(view)["state"]["phase"].text();
        // No phase means that the server has no match to show for this player, which counts as not
        // played on.
        return !phase.isEmpty() && phase != "finished";
    }

    void checkBooks(const Seating& seating, const Sitting& sitting)
    {
        const auto fetchStatus = [&] {
            return await(ActiveMatchRepository::fetchStatus(seating.session.nakamaMatchId)).value();
        };
        // A table that the client has left plays on without it.
        while (fetchStatus().active && Clock::elapsed() < 2 * longestMatch)
            testClock().advance(1min);
        testClock().advance(30s);
        const auto status = fetchStatus();

        // This asks whether a result was shown, not whether it was a win: a shown loss is checked
        // too.
        if (sitting.won && !sitting.forfeited) {
            m_story.expect(status.finished && status.won == sitting.won, "the table showed the wrong winner");
            m_story.expect(!*sitting.won || sitting.payout == seating.prize, "the table showed the wrong prize");
        }
        m_story.expect(!ActiveMatchSessionService::readSnapshot(), "the record of the match is still stored");

        // A match that the server has forgotten costs nothing. The echo of a gift may have been lost.
        const auto coins = account()["coins"].required<qint64>();
        // With an entry fee of 500 and a prize of 900, a win gives 400, a loss -500 and a
        // forgotten match 0. If 99,300 coins remain after a loss, 200 were spent.
        const auto winnings = status.finished ? (status.won == true ? seating.prize : 0) - seating.entryFee : 0;
        const auto spent = startingCoins + winnings - coins;
        const int price = HokmGiftsData::byId(HeadlessTable::giftId)->price;
        // At a price of 100, with three gifts tried and one confirmed, 100, 200 or 300 may be
        // spent, but not 0, 150 or 400.
        m_story.expect(spent % price == 0 && spent >= sitting.giftsConfirmed * price
                           && spent <= sitting.giftsTried * price,
                       QString("%1 coins are not accounted for").arg(spent));

        await(PlayerStateRepository::syncAndApply());
        m_story.expect(UserCoinService::balance().value() == coins, "the client's coins differ from the server's");
    }

    Dice m_dice;
    TestServer m_server;
    Story& m_story;
};

} // namespace

Story simulateMatch(quint32 seed)
{
    Clock::install(testClock());
    Preferences::open(testDataFolder());
    // Like a hidden window, which needs few frames.
    Frames::attachDisplay([] {});

    Story story;
    try {
        // The match is a temporary, destroyed before the story it refers to is returned. An await
        // that runs out of time throws and ends up below as a failure.
        SimulatedMatch(seed, story).run();
    } catch (const std::exception& error) {
        story.expect(false, error.what());
    }
    return story;
}
