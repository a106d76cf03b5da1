/*
 * Builds a whole game state from each server view: a copy of the initial state, made once from the
 * level and the matched slots, is overlaid with what the view holds. Server seats pass through one
 * SeatRotation per view on their way to screen seats, and the helpers for phase, counts and turn
 * each fill their own part of the copy. Because every state starts from the initial one, a value
 * that the view leaves out falls back to the match's own data, not to the last view's; the hakem
 * and the selected card are the exceptions.
 */
#include "hokm/server/server_hokm_state_mapper.h"

#include "core/async/clock.h"
#include "core/data/json.h"
#include "hokm/gameplay_level.h"
#include "hokm/hokm_strings.h"

namespace {

struct PhaseOnTable {
    HokmPhase phase;
    bool isBusy;
};

// The switch has no default, so a compiler can point out a phase that is added to the enum but not
// here. The phases that break out share the busy initial deal at the end.
PhaseOnTable onTable(ServerPhase phase)
{
    switch (phase) {
    case ServerPhase::waiting:
    case ServerPhase::openingWait:
    case ServerPhase::openingDeal:
        break;
    case ServerPhase::hakemReveal:
        return {HokmPhase::hakemSelection, true};
    case ServerPhase::trumpChoice:
        return {HokmPhase::hakemTrumpChoice, false};
    case ServerPhase::slamCollect:
        return {HokmPhase::collectingForSecondDeal, true};
    case ServerPhase::secondDeal:
        return {HokmPhase::secondDeal, true};
    case ServerPhase::playing:
        return {HokmPhase::playing, false};
    case ServerPhase::trickReveal:
        // The finished trick stays on the table as ordinary play, and only the busy flag tells it
        // from a turn.
        return {HokmPhase::playing, true};
    case ServerPhase::trickCollect:
        return {HokmPhase::trickWon, true};
    case ServerPhase::handEnd:
        return {HokmPhase::roundEnd, false};
    case ServerPhase::finished:
        return {HokmPhase::gameEnd, false};
    }
    return {HokmPhase::initialDeal, true};
}

QString statusMessageFor(HokmPhase phase)
{
    if (phase == HokmPhase::playing || phase == HokmPhase::gameEnd)
        return {};
    return phase == HokmPhase::hakemTrumpChoice ? HokmStrings::dealingFirstFive() : HokmStrings::dealingCards();
}

// Teams are the parities of the server's seats, and the viewer's own team comes first. From server
// seat 3, own is 3 & 1 = 1, so counts {4, 6} become {6, 4}. A three-player game returns before the
// size check, so there a short list does not throw.
TeamCounts rotated(const QList<int>& byServerTeam, SeatRotation rotation)
{
    if (rotation.config.isThreePlayer())
        return {};
    if (byServerTeam.size() < 2)
        throw JsonError("the view lacks the counts of a team");
    const int own = rotation.yourServerSeat & 1;
    return {byServerTeam[own], byServerTeam[1 - own]};
}

SeatCounts rotated(const QMap<int, int>& byServerSeat, SeatRotation rotation)
{
    SeatCounts counts;
    for (const auto [seat, count] : byServerSeat.asKeyValueRange())
        counts[rotation.visualSeatFromServer(seat)] = count;
    return counts;
}

Cards handOf(HokmSeat seat, int serverSeat, const PlayerView& view)
{
    // Other hands are known only by their size. A seat without a count gives no cards, and the
    // clamp keeps a negative or huge count from the server from sizing the hand.
    if (seat != HokmSeat::you)
        return placeholderCards(std::clamp(view.handCounts.value(serverSeat), 0, fullDeckSize));
    // The second deal hands the cards out in the server's order, and sorts them when all have arrived.
    const bool sorted = view.trump && view.phase != ServerPhase::secondDeal;
    return sorted ? HokmRules::sortHand(view.yourHand, view.trump) : view.yourHand;
}

void mapPhase(HokmGameState& state, const PlayerView& view)
{
    const auto [phase, isBusy] = onTable(view.phase);
    state.phase = phase;
    state.table.isBusy = isBusy;
    state.table.statusMessage = statusMessageFor(phase);
    state.table.showStatusBanner = phase == HokmPhase::roundEnd;
}

void mapCounts(HokmGameState& state, const PlayerView& view, SeatRotation rotation)
{
    state.rules.teamTricks = rotated(view.teamTricks, rotation);
    state.rules.teamScores = rotated(view.teamScores, rotation);
    state.rules.playerTricks = rotated(view.playerTricks, rotation);
    state.rules.playerScores = rotated(view.playerScores, rotation);
    // The fallback is the level's hand count, which the constructor put into the state.
    state.rules.targetHands = view.targetHands.value_or(state.rules.targetHands);
}

// Appends to the trick, so it needs a state fresh from the initial one; given the previous state,
// the same cards would pile up with every view. Outside the playing phase the current turn is left
// as the initial state has it.
void mapTurn(HokmGameState& state, const PlayerView& view, SeatRotation rotation)
{
    for (const auto& play : view.currentTrick)
        state.rules.currentTrick.append({rotation.visualSeatFromServer(play.seat), play.card});
    if (view.phase == ServerPhase::playing)
        state.rules.currentTurn = rotation.visualSeatFromServer(view.turnSeat);
    if (view.lastTrickWinnerSeat)
        state.rules.lastTrickWinner = rotation.visualSeatFromServer(*view.lastTrickWinnerSeat);

    state.rules.turnDurationSeconds = view.turnDurationSec;
    // An empty optional compares less than any number, so a missing deadline skips the block just
    // as a past one does. With a deadline 5000 ms ahead and no duration sent, 5.0 seconds remain
    // out of turnTimeoutSec, 13 unless the view says otherwise.
    if (const auto now = Clock::now().toMSecsSinceEpoch(); view.turnDeadlineMs > now) {
        state.rules.turnTimeRemaining = double(*view.turnDeadlineMs - now) / 1000;
        state.rules.turnDurationSeconds = view.turnDurationSec.value_or(view.turnTimeoutSec);
    }
}

} // namespace

ServerHokmStateMapper::ServerHokmStateMapper(const GameplayLevel& level, const MatchingSlots& matched,
                                             AvatarResolver avatarAssetFor)
    : m_avatarAssetFor(std::move(avatarAssetFor))
{
    m_initial.rules.config = HokmMatchConfig::fromLevel(level);
    m_initial.rules.players = MatchingPlayersData::fromMatchingSlots(matched, m_initial.isThreePlayer());
    // The parameter has been moved from by now, so the resolver must be called through the member.
    for (auto& player : m_initial.rules.players)
        player.avatarAsset = m_avatarAssetFor(player.avatarAsset);
    m_initial.rules.targetHands = level.handCount;
    m_initial.table.statusMessage = HokmStrings::dealingCards();
}

HokmGameState ServerHokmStateMapper::fromPlayerView(const PlayerView& view, const HokmGameState& previous,
                                                    qint64 asBalance) const
{
    auto state = m_initial;
    const SeatRotation rotation{state.rules.config, view.yourSeat};
    for (const auto& entry : view.players) {
        const auto seat = rotation.visualSeatFromServer(entry.seat);
        // Starts from the matched player rather than the previous state's. Seats that the view
        // does not list keep their initial player and hand.
        state.rules.players[state.rules.config.positionOf(seat)] = withServerData(m_initial.playerAt(seat), entry);
        state.rules.hands[seat] = handOf(seat, entry.seat, view);
    }
    mapPhase(state, view);
    mapCounts(state, view, rotation);
    mapTurn(state, view, rotation);

    state.rules.hakem = view.hakemSeat ? rotation.visualSeatFromServer(*view.hakemSeat) : previous.rules.hakem;
    state.rules.trump = view.trump;
    state.rules.slamCount = view.slamCount;
    state.rules.burnedCard = view.burnedCard;
    state.rules.asCount = asBalance;
    // A selection survives only while its card is still in the hand, so a card that has been
    // played does not stay selected.
    if (std::ranges::any_of(view.yourHand,
                            [&](PlayingCard card) { return previous.table.selectedCardId == card.id(); }))
        state.table.selectedCardId = previous.table.selectedCardId;
    return state;
}

HokmPlayer ServerHokmStateMapper::withServerData(HokmPlayer player, const PlayerView::Player& entry) const
{
    // The first name that is not empty wins: with no name from the server and " Guest " from
    // matching, the player is called "Guest".
    for (const auto& name : {entry.displayName, player.displayName.trimmed(), QString(HokmPlayer::defaultName)}) {
        if (!name.isEmpty()) {
            player.displayName = name;
            break;
        }
    }
    if (entry.avatarId)
        player.avatarAsset = m_avatarAssetFor(*entry.avatarId);
    player.level = entry.level.value_or(player.level);
    // An entry that lacks its user id or its name does not overwrite the matched coins and cups,
    // even if it carries amounts.
    if (entry.hasIdentity()) {
        player.coins = entry.coins.value_or(player.coins);
        player.cups = entry.cups.value_or(player.cups);
    }
    player.isVip = entry.isVip.value_or(player.isVip);
    player.isDisconnected = entry.isDisconnected && !player.isHuman;
    return player;
}
