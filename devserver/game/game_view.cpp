/*
 * Turns a GameState into the JSON that clients receive: one public object that is the same for all
 * seats, and a separate list of a single seat's cards. publicStateOf starts with the members that
 * are there in every phase, lets addCounts add those whose names depend on the number of players,
 * and then adds the optional ones where the state has a value for them. The game is read and not
 * changed. Until the first deal the Hand has no seats, so the phase is checked before anything in
 * it is indexed by seat.
 */
#include "devserver/game/game_view.h"

#include "devserver/game/game.h"

namespace devserver {
namespace {

// The names are matched to the enumerators of Phase by position, so a phase added or moved there
// needs the same change here.
constexpr auto phaseNames =
    enumNames<Phase>("opening_wait", "opening_deal", "hakem_reveal", "trump_choice", "slam_collect", "second_deal",
                     "playing", "trick_reveal", "trick_collect", "hand_end", "finished");

QJsonArray listOf(const std::vector<int>& numbers)
{
    QJsonArray list;
    std::ranges::copy(numbers, std::back_inserter(list));
    return list;
}

// The seat numbers become string keys: {3, 0, 2} gives "0": 3, "1": 0, "2": 2.
QJsonObject bySeat(const std::vector<int>& numbers)
{
    QJsonObject object;
    for (int seat = 0; const int number : numbers)
        object[QString::number(seat++)] = number;
    return object;
}

QJsonArray trickOnTable(const GameState& game)
{
    // While a trick is being collected it is counted already, but still lies there.
    QJsonArray plays;
    for (const auto& play : game.phase == Phase::trickCollect ? game.hand.collected.back() : game.hand.trick)
        plays.append(QJsonObject{{"seat", play.seat}, {"card", play.card.toJson()}});
    return plays;
}

QJsonObject resultOf(const GameState& game, const HandResult& result)
{
    const bool inTeams = game.playerCount == 4;
    const int hakemSide = sideOf(game.hand.hakem, game.playerCount);
    QJsonObject json{{"delta", result.points},
                     {"is_kot", result.isKot()},
                     {"is_kot_hakem", std::ranges::count(result.kotted, hakemSide) > 0},
                     {"hakem_keeps", result.hakemKeeps},
                     {inTeams ? "scoring_team" : "scoring_seat", result.side}};
    // Of three players two can be left without a trick, so they go out as a list, empty when there
    // was no kot. Of two teams at most one can be, and the first entry is enough.
    if (!inTeams)
        json["kotted_seats"] = listOf(result.kotted);
    else if (result.isKot())
        json["kotted_team"] = result.kotted.front();
    return json;
}

void addCounts(QJsonObject& state, const GameState& game)
{
    const bool isDealt = game.phase != Phase::openingWait;
    // Before the deal tricksBySide would see no seats and return an empty list, so zeros are sent,
    // one for each score.
    const auto tricks = isDealt ? game.hand.tricksBySide() : std::vector<int>(game.scores.size());
    if (game.playerCount == 4) {
        state["team_tricks"] = listOf(tricks);
        state["team_scores"] = listOf(game.scores);
    } else {
        state["player_tricks"] = bySeat(tricks);
        state["player_scores"] = bySeat(game.scores);
    }
    // Sized by the player count and not by the hand, so that before the deal each seat still shows
    // a zero.
    std::vector<int> held(game.playerCount);
    std::ranges::transform(game.hand.held, held.begin(), [](const Cards& cards) { return int(cards.size()); });
    state["hand_counts"] = bySeat(held);
}

void addTurnClock(QJsonObject& state, const TurnClock& clock)
{
    state["turn_deadline_unix"] = clock.deadline.toSecsSinceEpoch();
    state["turn_deadline_unix_ms"] = clock.deadline.toMSecsSinceEpoch();
    state["turn_duration_sec"] = std::chrono::duration<double>(clock.length).count();
}

} // namespace

QJsonObject publicStateOf(const GameState& game)
{
    const auto& hand = game.hand;
    const QJsonObject config{{"target_hands", game.targetHands}, {"turn_timeout_sec", qint64(turnTime.count())}};
    QJsonObject state{{"phase", phaseNames.nameOf(game.phase)},
                      {"config", config},
                      {"current_trick", trickOnTable(game)},
                      {"slam_count", game.slamCount}};
    addCounts(state, game);
    // Before the deal both fields hold their default 0, which would wrongly point to seat 0.
    if (game.phase != Phase::openingWait) {
        state["hakem_seat"] = hand.hakem;
        state["turn_seat"] = hand.turn;
    }
    if (hand.trump)
        state["trump"] = suitNames.nameOf(*hand.trump);
    if (hand.burned)
        state["burned_card"] = hand.burned->toJson();
    // In this phase the full trick still lies on the table, and Hand::play has already passed the
    // turn to its winner. The last collected trick would be the one before it.
    if (game.phase == Phase::trickReveal)
        state["last_trick_winner_seat"] = hand.turn;
    else if (!hand.collected.empty())
        state["last_trick_winner_seat"] = hand.bestOf(hand.collected.back()).seat;
    if (game.turnClock)
        addTurnClock(state, *game.turnClock);
    if (game.lastResult)
        state["last_hand_result"] = resultOf(game, *game.lastResult);
    return state;
}

QJsonArray cardsOfSeat(const GameState& game, int seat)
{
    QJsonArray cards;
    // Before the deal `held` has no entry for any seat, and indexing it would be out of bounds.
    if (game.phase != Phase::openingWait)
        std::ranges::transform(game.hand.held[seat], std::back_inserter(cards), &Card::toJson);
    return cards;
}

} // namespace devserver
