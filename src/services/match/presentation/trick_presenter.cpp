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

    void applyTo(HokmGameState& state, HokmTrickPlay play) const
    {
        state.triggerTrumpShake = cut;
        state.triggerTableShake = overTrump;
        state.tableShakeTick += overTrump;
        state.trumpOverStack = stack;
        state.trumpOverCrackSeat = overTrump ? std::optional(play.seat) : std::nullopt;
        state.trumpOverCrackCardId = overTrump ? std::optional(play.card.id()) : std::nullopt;
        if (cut || overTrump) {
            ++state.trumpEmblemGlowTick;
            state.trumpEmblemGlowStack = std::clamp(stack, weakestGlow, strongestGlow);
        }
    }
};

// Starts the card's flight from its hand, which the caller then takes it out of.
void launch(HokmGameState& state, HokmTrickPlay play, TrumpEffect effect)
{
    const auto& hand = state.handAt(play.seat);
    const int handSize = static_cast<int>(hand.size());
    const int position = play.seat == HokmSeat::you ? static_cast<int>(hand.indexOf(play.card)) : -1;

    state.clearPlayFlight();
    state.flyingPlaySeat = play.seat;
    state.flyingPlayCard = play.card;
    state.flyingPlayHandIndex = position >= 0 ? position : std::clamp(handSize - 1, 0, lastFanSlot);
    state.flyingPlayHandCount = std::max(handSize, 1);
    ++state.playFlightTick;
    state.currentTrick << play;
    state.phase = HokmPhase::playing;
    state.currentTurn = play.seat;
    state.isBusy = true;
    state.turnTimeRemaining.reset();
    effect.applyTo(state, play);
}

void keepTrickCountsOf(const HokmGameState& shown, HokmGameState& next)
{
    const auto larger = [](int a, int b) { return std::max(a, b); };
    std::ranges::transform(shown.teamTricks, next.teamTricks, next.teamTricks.begin(), larger);
    std::ranges::transform(shown.playerTricks.values, next.playerTricks.values, next.playerTricks.values.begin(),
                           larger);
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
    const auto& shown = m_table.state();
    if (shown.trickCollectAnimating) {
        if (phase != ServerPhase::trickCollect)
            m_parkedTrickView = std::move(target);
        co_return;
    }

    if (phase == ServerPhase::trickCollect && !m_collectedTrick.isEmpty() && target.currentTrick == m_collectedTrick)
        co_return;

    for (auto next = shown.currentTrick.size(); next < target.currentTrick.size(); ++next) {
        co_await animatePlay(target.currentTrick[next], target, pace);
        if (next + 1 < target.currentTrick.size())
            showTurnBetweenPlays(target, pace);
    }

    if (phase == ServerPhase::trickReveal) {
        target.turnTimeRemaining.reset();
        // A trump on the last card of the trick is still shaking and cracking the table.
        target.copyTrumpEffectsFrom(shown);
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
        m_collectedTrick = target.currentTrick;
    }
    target.isBusy = false;
    announceTurn(target.currentTurn);
    m_table.present(std::move(target));
}

void TrickPresenter::selectCard(const std::optional<QString>& cardId)
{
    m_table.set(&HokmGameState::selectedCardId, cardId);
}

void TrickPresenter::playCard(PlayingCard card, std::optional<QPointF> flightStartCenter)
{
    const auto& shown = m_table.state();
    if (m_table.isStopped() || !shown.canHumanPlay() || !shown.handAt(HokmSeat::you).contains(card))
        return;

    const auto effect = TrumpEffect::of(card, shown.currentTrick, shown.trump);
    HokmSoundService::play(effect.sound());
    m_optimisticPlayStartedAt = Clock::elapsed();
    m_table.present([&](HokmGameState& state) {
        launch(state, {HokmSeat::you, card}, effect);
        state.hands[HokmSeat::you].removeOne(card);
        state.flyingPlayStartCenter = flightStartCenter;
        state.flyingPlayStartLift = std::exchange(state.selectedCardId, {}) == card.id() && !flightStartCenter;
        state.playFlightDuration = flightStartCenter ? HokmTimings::droppedPlayFlight : HokmTimings::playFlight;
    });
    m_ownCardLanding.start(m_table.state().playFlightDuration + settleTime, [this, card] {
        if (m_table.state().flyingPlaySeat == HokmSeat::you && m_table.state().flyingPlayCard == card)
            land(card);
    });
    m_channel.send(MatchOpcode::playCard, card.toJson());
}

void TrickPresenter::completeCollect()
{
    if (!m_table.state().trickCollectAnimating)
        return;
    if (auto parked = std::exchange(m_parkedTrickView, {}); parked && !m_table.isStopped()) {
        keepTrickCountsOf(m_table.state(), *parked);
        return handOverTurn(std::move(*parked));
    }
    m_table.change([](HokmGameState& state) {
        state.currentTrick.clear();
        state.isBusy = false;
        state.clearTrickCollect();
    });
}

Task<> TrickPresenter::animatePlay(HokmTrickPlay play, const HokmGameState& target, Pace pace)
{
    const auto trump = target.trump ? target.trump : m_table.state().trump;
    const auto effect = TrumpEffect::of(play.card, m_table.state().currentTrick, trump);
    auto flight = pace == Pace::normal ? HokmTimings::playFlight : HokmTimings::fastPlayFlight;
    m_table.present([&](HokmGameState& state) {
        launch(state, play, effect);
        state.hands = target.hands;
        state.trump = trump;
        state.playFlightDuration = flight;
    });
    if (pace == Pace::normal)
        HokmSoundService::play(effect.sound());

    if (const auto startedAt = std::exchange(m_optimisticPlayStartedAt, {}))
        flight -= Clock::elapsed() - *startedAt;
    co_await sleepFor(flight);
    land(play.card);
    if (pace == Pace::normal)
        co_await sleepFor(settleTime);
}

void TrickPresenter::land(PlayingCard card)
{
    m_table.present([&](HokmGameState& state) {
        state.clearPlayFlight();
        state.lastPlayedCard = card;
    });
}

void TrickPresenter::startCollect(HokmGameState target)
{
    const auto& shown = m_table.state();
    const bool isCounted = target.teamTricks != shown.teamTricks || target.playerTricks != shown.playerTricks;
    if (const auto winner = target.lastTrickWinner; winner && !isCounted) {
        int& count = shown.isThreePlayer() ? target.playerTricks[*winner] : target.teamTricks[teamIndex(*winner)];
        count = std::min(count, fullDeckSize) + 1;
    }
    m_collectedTrick = target.currentTrick;
    target.trickCollectAnimating = true;
    target.trickPileDisplayTeamTricks = shown.teamTricks;
    target.trickPileDisplayPlayerTricks = shown.playerTricks;
    target.turnTimeRemaining.reset();
    target.copyTrumpEffectsFrom(shown);
    m_parkedTrickView.reset();
    m_table.present(std::move(target));
}

void TrickPresenter::handOverTurn(HokmGameState target)
{
    announceTurn(target.currentTurn);
    target.isBusy = false;
    if (!target.trump)
        target.trump = m_table.state().trump;
    target.copyTrumpEffectsFrom(m_table.state());
    m_turnClock.stamp(target);
    m_table.present(std::move(target));
}

// Each card that lands hands the turn on as the view has it, as a single card would. The next card leaves at once, so
// only the cue of the player's turn is heard.
void TrickPresenter::showTurnBetweenPlays(const HokmGameState& target, Pace pace)
{
    if (pace == Pace::normal)
        announceTurn(target.currentTurn);
    m_table.present([&](HokmGameState& state) {
        state.currentTurn = target.currentTurn;
        m_turnClock.stamp(state);
    });
}

void TrickPresenter::announceTurn(std::optional<HokmSeat> next) const
{
    if (next == HokmSeat::you && m_table.state().currentTurn != HokmSeat::you)
        HokmSoundService::play(HokmSoundType::yourTurn);
}
