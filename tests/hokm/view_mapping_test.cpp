/*
 * Feeds server views, written as JSON, through PlayerView and ServerHokmStateMapper and checks the
 * game state that comes out. The server numbers its seats from 0, while the state names them as
 * seen by the player, so most expectations depend on that turn of the table. Other tests stop at
 * the parsed view, to check notices and names, or hand it to HokmCatchUp to see how a client that
 * lags behind is brought up to date. The match result is tested on states built by hand.
 */
#include "core/data/json.h"
#include "hokm/gameplay_level.h"
#include "hokm/hokm_match_result.h"
#include "hokm/server/hokm_catch_up.h"
#include "hokm/server/server_hokm_state_mapper.h"
#include "support/test_environment.h"

using enum HokmSeat;

namespace {

// The text must be valid JSON, or value() throws before fromJson can refuse the view with a
// JsonError.
PlayerView viewOf(const QByteArray& text)
{
    return PlayerView::fromJson(Json::parse(text).value());
}

// Maps onto the mapper's own initial state, so nothing from an earlier view shows in the result.
// The level decides the number of seats: beginner has four, unrivaled three.
HokmGameState mapped(const QByteArray& view, GameplayLevelId level = GameplayLevelId::beginner,
                     const MatchingSlots& matched = {})
{
    const ServerHokmStateMapper mapper(GameplayLevel::builtIn(level), matched, std::identity());
    return mapper.fromPlayerView(viewOf(view), mapper.initialState(), 0);
}

} // namespace

TEST(ViewMapping, SeatsAndTeamsAreTurnedSoThatThePlayerSitsAtTheBottom)
{
    // The player holds server seat 3, so seat 0 is opponentRight, seat 1 partner and seat 2
    // opponentLeft.
    const auto state = mapped(R"({"your_seat": 3,
        "your_hand": [{"suit": "clubs", "rank": 20}, {"suit": "Spades", "rank": 1}],
        "disconnected": [{"seat": 1, "name": "Bita"}, {"seat": 3}],
        "state": {"phase": "playing", "trump": "clubs", "hakem_seat": 0, "turn_seat": 3,
                  "players": [{"seat": 0}, {"seat": 1}, {"seat": 2}, {"seat": 3}], "hand_counts": {"1": 2},
                  "team_tricks": [1, 4], "current_trick": [{"seat": 2, "card": {"suit": "spades", "rank": 10}}]}})");
    EXPECT_EQ(state.rules.hakem, opponentRight);
    EXPECT_TRUE(state.canHumanPlay());
    // The player's own team comes first. Seats 1 and 3 form the server's team 1, so [1, 4] turns
    // into 4 and 1.
    EXPECT_EQ(state.rules.teamTricks, (TeamCounts{4, 1}));
    EXPECT_EQ(state.rules.currentTrick, (HokmTrick{{opponentLeft, {CardSuit::spades, CardRank::ten}}}));
    // Ranks out of range go to the nearest card, 20 to the ace and 1 to the two, and the suit
    // "Spades", unknown with its capital, falls back to hearts. The hand is also sorted, with the
    // trump clubs last.
    EXPECT_EQ(state.handAt(you), (Cards{{CardSuit::hearts, CardRank::two}, {CardSuit::clubs, CardRank::ace}}));
    EXPECT_EQ(state.handAt(partner).size(), 2);
    EXPECT_TRUE(state.playerAt(partner).isDisconnected);
    // The view lists the player's own seat as disconnected, which is ignored.
    EXPECT_FALSE(state.playerAt(you).isDisconnected);
}

TEST(ViewMapping, ThreePlayersHaveNoPartnerAndNoTeams)
{
    const auto state = mapped(R"({"your_seat": 1, "state": {"team_scores": [], "player_scores": {"0": 2, "2": 1}}})",
                              GameplayLevelId::unrivaled);
    EXPECT_EQ(state.rules.players.size(), 3);
    // The slots run you, opponentRight, partner, opponentLeft. From server seat 1, the 1 of seat 2
    // goes to the right and the 2 of seat 0 to the left, and the partner's slot stays 0.
    EXPECT_EQ(state.rules.playerScores, (SeatCounts{{0, 1, 0, 2}}));
    EXPECT_EQ((SeatRotation{state.rules.config, 1}.serverSeatFromVisual(opponentLeft)), 0);
}

TEST(ViewMapping, MatchedSlotsFillInWhatTheViewLacks)
{
    const MatchingSlots matched{{.role = MatchingPlayerRole::opponent, .name = "Sara", .coins = 70, .isFound = true}};
    const auto state = mapped(R"({"state": {"players": [{"seat": 1, "display_name": " ", "coins": 5, "level": 0},
        {"seat": 3, "user_id": "u", "display_name": " Omid ", "coins": 9}]}})",
                              GameplayLevelId::beginner, matched);
    // Seat 1 has a blank name, so the matched opponent takes its place with his coins as well, 70
    // instead of the view's 5. Seat 3 is named in the view and keeps its own figures.
    EXPECT_EQ(state.playerAt(opponentRight), (HokmPlayer{.seat = opponentRight, .displayName = "Sara", .coins = 70}));
    EXPECT_EQ(state.playerAt(opponentLeft), (HokmPlayer{.seat = opponentLeft, .displayName = "Omid", .coins = 9}));
    EXPECT_EQ(state.playerAt(partner).displayName, "یار");
}

TEST(ViewMapping, MalformedViewsAreRefusedAndAbsurdOnesAreHarmless)
{
    // Each text is valid JSON with one value of the wrong shape, so the refusal comes from reading
    // the view and not from parsing it.
    for (const auto* view : {R"({"your_seat": "1"})", R"({"your_hand": [7]})", R"({"state": {"team_tricks": [1]}})",
                             R"({"state": {"current_trick": [{"seat": 1}]}})", R"({"state": {"players": [null]}})"})
        EXPECT_THROW(mapped(view), JsonError) << view;

    // 1e99 fits no integer type, so these numbers have to be bounded before they are converted.
    // The count ends as one full deck, and the seat 2147483647 as a seat at the table.
    const auto state =
        mapped(R"({"your_seat": -1e99, "closing": {"reason": "player_left", "name": "A", "close_at": 1e99},
        "state": {"players": [{"seat": 1e99}], "hand_counts": {"2147483647": 1e99}, "turn_deadline_unix": 1e99}})");
    EXPECT_EQ(state.handAt(opponentLeft).size(), fullDeckSize);
}

TEST(ViewMapping, NoticesFallBackToTheirUsualWaits)
{
    const auto view = viewOf(R"({"closing": {"reason": "player_left", "name": " Ali ", "close_at": 0},
        "disconnected": [{"name": "Bita"}, {"seat": 2}, 5]})");
    // Equality needs Clock::now() to give the same moment here as when the view was read. A
    // close_at of 0 counts as no time given, which leaves 10 seconds.
    EXPECT_EQ(view.closing, (CasualLeaveClosing{"Ali", Clock::now().addSecs(10)}));
    // The entry without a name and the bare 5 are passed over, where a bare number in your_hand
    // refuses the whole view.
    EXPECT_EQ(view.disconnectWaits, (QList<CasualDisconnectWait>{{"Bita", Clock::now().addSecs(120)}}));
}

TEST(CatchUp, OtherTotalsJumpAndTwoMissingCardsFastForward)
{
    const auto modeFor = [](const QByteArray& state) {
        return HokmCatchUp::modeFor(viewOf(R"({"state": )" + state + '}'), {}, false);
    };
    // An empty card object is enough here, since the mode turns on how many cards the trick has.
    const QByteArray play = R"({"seat": 0, "card": {}})";
    EXPECT_EQ(modeFor("{}"), HokmCatchUpMode::playNormally);
    EXPECT_EQ(modeFor(R"({"player_scores": {"1": 1}})"), HokmCatchUpMode::jumpToLive);
    EXPECT_EQ(modeFor(R"({"phase": "playing", "current_trick": [)" + play + "]}"), HokmCatchUpMode::playNormally);
    EXPECT_EQ(modeFor(R"({"phase": "playing", "current_trick": [)" + play + ',' + play + "]}"),
              HokmCatchUpMode::fastForward);
}

TEST(MatchResult, TheSettlementCountsBeforeTheScores)
{
    HokmGameState teams{.rules = {.targetHands = 3, .teamScores = {3, 1}}};
    EXPECT_TRUE(HokmMatchResult::humanWon(teams));
    // The scores still say 3 to 1 for the player's team, yet the settlement gives the match to the
    // other.
    teams.rules.matchHumanWon = false;
    EXPECT_EQ(HokmMatchResult::winningTeamIndex(teams), 1);
    EXPECT_EQ(HokmMatchResult::prizePerWinner(teams, 500), 500);

    HokmGameState solo{
        .rules = {.config = HokmMatchConfig::threePlayer(), .targetHands = 3, .playerScores = {{2, 2, 0, 1}}}};
    // Nobody has reached 3 and two seats share the top score of 2; the tie goes to the player.
    EXPECT_EQ(HokmMatchResult::soloWinnerSeat(solo), you);
    solo.rules.matchHumanWon = false;
    // With the player ruled out, the 2 of opponentRight beats the 1 of opponentLeft.
    EXPECT_EQ(HokmMatchResult::soloWinnerSeat(solo), opponentRight);
}

TEST(ViewMapping, NamesAreBoundedAndShownAsTheyAreWritten)
{
    // Puts one name in the three places where a view carries names, so that all of them are held
    // to the same limits.
    const auto named = [](const QString& name) {
        return viewOf(encodeJson(QJsonObject{
            {"your_seat", 0},
            {"closing", QJsonObject{{"reason", "player_left"}, {"name", name}, {"remaining_sec", 5}}},
            {"disconnected", QJsonArray{QJsonObject{{"name", name}}}},
            {"state", QJsonObject{{"players", QJsonArray{QJsonObject{{"seat", 1}, {"display_name", name}}}}}}}));
    };
    // A name is cut to 24 characters, loses the mark U+202E, which would turn the text after it
    // from right to left, and is trimmed.
    for (const auto& [name, shown] :
         std::vector<std::pair<QString, QString>>{{QString(250'000, QChar(u'ب')), QString(24, QChar(u'ب'))},
                                                  {QString(u'\u202E') + "evil", "evil"},
                                                  {" Ali ", "Ali"}}) {
        const auto view = named(name);
        ASSERT_EQ(view.players.size(), 1);
        EXPECT_EQ(view.players[0].displayName, shown);
        // The disconnected entry gives no seat, so the player is found by name. That works for a
        // cut name because both sides are cut alike.
        EXPECT_TRUE(view.players[0].isDisconnected);
        EXPECT_EQ(view.closing.value().name, shown);
        EXPECT_EQ(view.disconnectWaits.value(0).name, shown);
    }
}
