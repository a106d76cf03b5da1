/*
 * Brings the table from the trick it shows to the one a target state holds: missing cards fly in
 * one by one, then the trick is revealed, collected, or the turn handed on. advance() walks that
 * path for a server view, while playCard() shows the player's own card before any answer. Both go
 * through launch(), which adds the card to the shown trick at take-off, so landing merely removes
 * the flight. A view that arrives during a collection is parked, and completeCollect() has to be
 * called when that animation ends for it to be shown.
 */
#include "services/match/presentation/trick_presenter.h"

#include "core/async/waiting.h"
#include "hokm/hokm_timings.h"
#include "services/audio/hokm_sound_service.h"

namespace {

constexpr auto settleTime = 50ms;
constexpr int weakestGlow = 2;
constexpr int strongestGlow = 5;
constexpr int lastFanSlot = 12;

// What a card does to the trick on the table.
struct TrumpEffect {
    bool cut = false;
    bool overTrump = false;
    int stack = 0;

    static TrumpEffect of(PlayingCard card, const HokmTrick& trick, std::optional<CardSuit> trump)
    {
        // Over-trumping is tested first and leaves cut false, so one card sets off either the
        // table shake or the trump shake, not both.
        if (trump && HokmRules::isTrumpOverTrumpSlam(card, trick, *trump))
            return {.overTrump = true, .stack = HokmRules::trumpOverTrumpStack(trick, *trump)};
        return {.cut = trump && HokmRules::isTrumpCut(card, trick, *trump)};
    }

    HokmSoundType sound() const
    {
        if (overTrump)
            return HokmSoundType::trumpOverTrump;
        return cut ? HokmSoundType::trumpSlam : HokmSoundType::cardPlay;
    }

    void applyTo(HokmTrumpEffects& effects, HokmTrickPlay play) const
    {
        effects.triggerTrumpShake = cut;
        effects.triggerTableShake = overTrump;
        // The bool adds 1 or 0, so the tick moves on for an over-trump and stands still otherwise.
        effects.tableShakeTick += overTrump;
        effects.trumpOverStack = stack;
        effects.trumpOverCrack = overTrump ? std::optional(play) : std::nullopt;
        if (cut || overTrump) {
            ++effects.trumpEmblemGlowTick;
            // A plain cut has stack 0 and glows at 2, a stack of 4 glows at 4, and a stack of 7 at
            // 5.
            effects.trumpEmblemGlowStack = std::clamp(stack, weakestGlow, strongestGlow);
        }
    }
};

// Starts the card's flight from its hand, which the caller then takes it out of.
HokmPlayFlight& launch(HokmGameState& state, HokmTrickPlay play, TrumpEffect effect, int tick)
{
    const auto& hand = state.handAt(play.seat);
    const int handSize = static_cast<int>(hand.size());
    // Another seat's card, or one not found in the hand, gets -1 and then leaves from the last
    // slot: 13 cards give slot 12, an empty hand slot 0. The hand must still hold the card here,
    // or index and count would be wrong.
    const int position = play.seat == HokmSeat::you ? static_cast<int>(hand.indexOf(play.card)) : -1;

    auto& flight = state.table.flyingPlay.emplace(HokmPlayFlight{
        .seat = play.seat,
        .card = play.card,
        .handIndex = position >= 0 ? position : std::clamp(handSize - 1, 0, lastFanSlot),
        .handCount = std::max(handSize, 1),
        .tick = tick,
    });
    state.rules.currentTrick << play;
    state.phase = HokmPhase::playing;
    // The turn stays with the seat whose card is in the air. It moves on after the landing, in
    // showTurnBetweenPlays() or handOverTurn().
    state.rules.currentTurn = play.seat;
    state.table.isBusy = true;
    state.rules.turnTimeRemaining.reset();
    effect.applyTo(state.table.trumpEffects, play);
    return flight;
}

// Takes the larger count of each pair, so that a parked view which does not yet count the
// collected trick cannot lower the score: shown 5 and 3 against parked 4 and 3 gives 5 and 3.
void keepTrickCountsOf(const HokmGameState& shown, HokmGameState& next)
{
    const auto larger = [](int a, int b) { return std::max(a, b); };
    std::ranges::transform(shown.rules.teamTricks, next.rules.teamTricks, next.rules.teamTricks.begin(), larger);
    std::ranges::transform(shown.rules.playerTricks.values, next.rules.playerTricks.values,
                           next.rules.playerTricks.values.begin(), larger);
}

} // namespace

TrickPresenter::TrickPresenter(MatchTable& table, const TurnClock& turnClock, const MatchChannel& channel)
    : m_table(table)
    , m_turnClock(turnClock)
    , m_channel(channel)
{
}

Task<> TrickPresenter::advance(HokmGameState target, ServerPhase phase, Pace pace)
{
    // A reference to the live state, so it changes with every present() below.
    const auto& shown = m_table.state();
    if (shown.table.trickCollectAnimating()) {
        // A repeat of the collection is dropped. Any other view replaces the one parked before it
        // and waits for completeCollect().
        if (phase != ServerPhase::trickCollect)
            m_parkedTrickView = std::move(target);
        co_return;
    }

    // The emptiness test keeps a view without cards from matching the initial, empty
    // m_collectedTrick.
    if (phase == ServerPhase::trickCollect && !m_collectedTrick.isEmpty()
        && target.rules.currentTrick == m_collectedTrick)
        co_return;

    // Cards already on the table are skipped by count: with 2 shown and 4 in the target, those at
    // index 2 and 3 fly. A card from playCard() is in the shown trick already and so does not fly
    // twice.
    for (auto next = shown.rules.currentTrick.size(); next < target.rules.currentTrick.size(); ++next) {
        co_await animatePlay(target.rules.currentTrick[next], target, pace);
        if (next + 1 < target.rules.currentTrick.size())
            showTurnBetweenPlays(target, pace);
    }

    if (phase == ServerPhase::trickReveal) {
        target.rules.turnTimeRemaining.reset();
        // A trump on the last card of the trick is still shaking and cracking the table.
        target.table.trumpEffects = shown.table.trumpEffects;
        m_table.present(std::move(target));
    } else if (phase == ServerPhase::trickCollect) {
        startCollect(std::move(target));
    } else {
        handOverTurn(std::move(target));
    }
}

void TrickPresenter::snapTo(HokmGameState target)
{
    if (target.phase == HokmPhase::trickWon) {
        target.phase = HokmPhase::playing;
        // The snap stands in for the collection, so a later collection view of the same trick is
        // ignored by advance().
        m_collectedTrick = target.rules.currentTrick;
    }
    target.table.isBusy = false;
    // Must come before present(), because the cue depends on whose turn the table still shows.
    announceTurn(target.rules.currentTurn);
    m_table.present(std::move(target));
}

void TrickPresenter::selectCard(const std::optional<QString>& cardId)
{
    m_table.set(&HokmGameState::table, &HokmTablePresentation::selectedCardId, cardId);
}

void TrickPresenter::playCard(PlayingCard card, std::optional<QPointF> flightStartCenter)
{
    const auto& shown = m_table.state();
    if (m_table.isStopped() || !shown.canHumanPlay() || !shown.handAt(HokmSeat::you).contains(card))
        return;

    // Judged against the trick before launch() adds this card to it.
    const auto effect = TrumpEffect::of(card, shown.rules.currentTrick, shown.rules.trump);
    HokmSoundService::play(effect.sound());
    m_optimisticPlayStartedAt = Clock::elapsed();
    const HokmTrickPlay play{HokmSeat::you, card};
    const auto duration = flightStartCenter ? HokmTimings::droppedPlayFlight : HokmTimings::playFlight;
    // launch() needs the card in the hand to find its index, so the removal follows it. Taking the
    // selected id out clears the selection even for a dropped card, which starts from its drop
    // point without a lift.
    m_table.present([&](HokmGameState& state) {
        auto& flight = launch(state, play, effect, ++m_flights);
        state.rules.hands[HokmSeat::you].removeOne(card);
        flight.startCenter = flightStartCenter;
        flight.startLift = std::exchange(state.table.selectedCardId, {}) == card.id() && !flightStartCenter;
        flight.duration = duration;
    });
    // Another card may have taken over the flight by then, so the landing applies just to the
    // flight of this same play.
    m_ownCardLanding.start(duration + settleTime, [this, play] {
        const auto& flight = m_table.state().table.flyingPlay;
        if (flight && flight->seat == play.seat && flight->card == play.card)
            land();
    });
    m_channel.send(MatchOpcode::playCard, card.toJson());
}

void TrickPresenter::completeCollect()
{
    if (!m_table.state().table.trickCollectAnimating())
        return;
    // The exchange empties the parking place in either case. On a stopped table the parked view is
    // discarded and the trick is simply cleared.
    if (auto parked = std::exchange(m_parkedTrickView, {}); parked && !m_table.isStopped()) {
        keepTrickCountsOf(m_table.state(), *parked);
        return handOverTurn(std::move(*parked));
    }
    m_table.change([](HokmGameState& state) {
        state.rules.currentTrick.clear();
        state.table.isBusy = false;
        state.table.trickCollect.reset();
    });
}

Task<> TrickPresenter::animatePlay(HokmTrickPlay play, const HokmGameState& target, Pace pace)
{
    const auto trump = target.rules.trump ? target.rules.trump : m_table.state().rules.trump;
    const auto effect = TrumpEffect::of(play.card, m_table.state().rules.currentTrick, trump);
    auto flight = pace == Pace::normal ? HokmTimings::playFlight : HokmTimings::fastPlayFlight;
    // launch() runs before the hands are replaced, since it takes the card's slot and the hand
    // size from the old ones.
    m_table.present([&](HokmGameState& state) {
        launch(state, play, effect, ++m_flights).duration = flight;
        state.rules.hands = target.rules.hands;
        state.rules.trump = trump;
    });
    if (pace == Pace::normal)
        HokmSoundService::play(effect.sound());

    // Time passed since the player's own card took off is credited to the next animated card,
    // once. If a flight took 300 ms and 120 ms had gone by, the wait would be 180 ms; the flight's
    // own duration stays unchanged.
    if (const auto startedAt = std::exchange(m_optimisticPlayStartedAt, {}))
        flight -= Clock::elapsed() - *startedAt;
    co_await sleepFor(flight);
    land();
    if (pace == Pace::normal)
        co_await sleepFor(settleTime);
}

void TrickPresenter::land()
{
    m_table.present([](HokmGameState& state) { state.table.flyingPlay.reset(); });
}

void TrickPresenter::startCollect(HokmGameState target)
{
    const auto& shown = m_table.state();
    const bool isCounted =
        target.rules.teamTricks != shown.rules.teamTricks || target.rules.playerTricks != shown.rules.playerTricks;
    // When the view names a winner but its counts equal the shown ones, the trick is added here:
    // per player with three players, per team otherwise.
    if (const auto winner = target.rules.lastTrickWinner; winner && !isCounted) {
        int& count =
            shown.isThreePlayer() ? target.rules.playerTricks[*winner] : target.rules.teamTricks[teamIndex(*winner)];
        // The cap before the addition keeps an absurdly large count from overflowing. A count of 4
        // becomes 5.
        count = std::min(count, fullDeckSize) + 1;
    }
    m_collectedTrick = target.rules.currentTrick;
    // Keeps the counts from before this trick, which must be read before present() replaces the
    // shown state.
    target.table.trickCollect = HokmTrickCollect{shown.rules.teamTricks, shown.rules.playerTricks};
    target.rules.turnTimeRemaining.reset();
    target.table.trumpEffects = shown.table.trumpEffects;
    m_parkedTrickView.reset();
    m_table.present(std::move(target));
}

void TrickPresenter::handOverTurn(HokmGameState target)
{
    announceTurn(target.rules.currentTurn);
    target.table.isBusy = false;
    // A view without a trump keeps the one the table already shows.
    if (!target.rules.trump)
        target.rules.trump = m_table.state().rules.trump;
    target.table.trumpEffects = m_table.state().table.trumpEffects;
    // The target was stamped before the cards flew, so its remaining time is out of date by now.
    m_turnClock.stamp(target);
    m_table.present(std::move(target));
}

// Each card that lands hands the turn on as the view has it, as a single card would. The next card leaves at once, so
// only the cue of the player's turn is heard.
void TrickPresenter::showTurnBetweenPlays(const HokmGameState& target, Pace pace)
{
    if (pace == Pace::normal)
        announceTurn(target.rules.currentTurn);
    m_table.present([&](HokmGameState& state) {
        state.rules.currentTurn = target.rules.currentTurn;
        m_turnClock.stamp(state);
    });
}

void TrickPresenter::announceTurn(std::optional<HokmSeat> next) const
{
    // Sounds on the change to the player's turn, not when the table already shows it.
    if (next == HokmSeat::you && m_table.state().rules.currentTurn != HokmSeat::you)
        HokmSoundService::play(HokmSoundType::yourTurn);
}
