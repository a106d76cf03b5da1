#include "services/match/presentation/opening_presenter.h"

#include "core/async/waiting.h"
#include "hokm/hokm_strings.h"
#include "hokm/hokm_timings.h"
#include "services/audio/hokm_sound_service.h"

namespace {

constexpr auto slamPause = 180ms;
constexpr auto pauseAfterTrumpReveal = 280ms;
constexpr int trumpRevealGlowStack = 3;
constexpr int firstDealCount = HokmMatchConfig::firstDealCount;

const Cards& ownHand(const HokmGameState& state)
{
    return state.handAt(HokmSeat::you);
}

} // namespace

OpeningPresenter::OpeningPresenter(MatchTable& table, const TurnClock& turnClock, Dealer& dealer,
                                   const MatchChannel& channel)
    : m_table(table)
    , m_turnClock(turnClock)
    , m_dealer(dealer)
    , m_channel(channel)
{
}

void OpeningPresenter::skip()
{
    m_shown = {.firstDeal = true, .secondDeal = true, .finished = true};
}

void OpeningPresenter::interrupt()
{
    endOwnedWork();
    m_dealer.interrupt();
}

Task<> OpeningPresenter::advance(HokmGameState target, ServerPhase phase)
{
    leaveEarlierHand(target, phase);
    if (hasMissedDeal(target, phase))
        co_await catchUp(target, phase);

    const bool isNewPhase = std::exchange(m_shown.phase, phase) != phase;
    switch (phase) {
    case ServerPhase::waiting:
        break;
    case ServerPhase::openingWait:
        if (isNewPhase)
            clearTable(target, m_table.state().deckRemaining);
        break;
    case ServerPhase::openingDeal:
        if (!m_shown.firstDeal)
            co_await dealFirstFive(target);
        break;
    case ServerPhase::hakemReveal:
        if (isNewPhase)
            co_await revealHakem(target.hakem);
        break;
    case ServerPhase::trumpChoice:
        showTrumpChoice(target);
        break;
    case ServerPhase::slamCollect:
        if (isNewPhase)
            co_await collectAfterSlam(target);
        break;
    case ServerPhase::secondDeal:
        if (!m_shown.secondDeal)
            co_await dealTheRest(target);
        break;
    case ServerPhase::playing:
        beginPlay(target);
        break;
    case ServerPhase::trickReveal:
    case ServerPhase::trickCollect:
    case ServerPhase::handEnd:
    case ServerPhase::finished:
        skip();
    }
}

bool OpeningPresenter::covers(const HokmGameState& target, ServerPhase phase) const
{
    return !target.hasStartedPlayingTricks() && (!isGameplayPhase(phase) || hasMissedDeal(target, phase));
}

Task<> OpeningPresenter::resume(HokmGameState target, ServerPhase phase)
{
    leaveEarlierHand(target, phase);
    m_table.present([&](HokmGameState& state) {
        state.players = target.players;
        state.hakem = target.hakem;
        if (target.trump)
            state.trump = target.trump;
    });
    // The server may still be waiting for a word that was lost with the link.
    if (phase == ServerPhase::secondDeal && m_shown.secondDeal)
        m_channel.send(MatchOpcode::openingFinished);
    m_shown.phase = phase;
    co_await advance(std::move(target), phase);
}

// The view that would have cleared the table may have been lost or skipped.
void OpeningPresenter::leaveEarlierHand(const HokmGameState& target, ServerPhase phase)
{
    const auto& shown = m_table.state();
    const bool sameScores = shown.teamScores == target.teamScores && shown.playerScores == target.playerScores;
    if (!isOpeningPhase(phase) || (sameScores && shown.phase < HokmPhase::playing))
        return;
    m_shown = {.phase = ServerPhase::openingWait};
    clearTable(target, shown.deckRemaining);
}

void OpeningPresenter::clearTable(HokmGameState target, int deckRemaining)
{
    target.phase = HokmPhase::initialDeal;
    target.isBusy = true;
    target.statusMessage = HokmStrings::dealingCards();
    target.hands = {};
    target.currentTurn.reset();
    target.deckRemaining = deckRemaining;
    m_table.present(std::move(target));
}

bool OpeningPresenter::hasMissedDeal(const HokmGameState& target, ServerPhase phase) const
{
    if (phase == ServerPhase::hakemReveal || phase == ServerPhase::trumpChoice)
        return !m_shown.firstDeal;
    if (phase != ServerPhase::secondDeal && phase != ServerPhase::playing)
        return false;
    return !m_shown.firstDeal
        || (!m_shown.secondDeal && m_shown.phase != ServerPhase::trumpChoice
            && ownHand(target).size() > firstDealCount);
}

Task<> OpeningPresenter::catchUp(const HokmGameState& target, ServerPhase phase)
{
    if (!m_shown.firstDeal) {
        clearTable(target, fullDeckSize);
        co_await dealFirstFive(target);
    }
    if (phase >= ServerPhase::secondDeal && !m_shown.secondDeal && ownHand(target).size() > firstDealCount)
        co_await dealTheRest(target);
}

Task<> OpeningPresenter::dealFirstFive(const HokmGameState& target)
{
    m_shown.firstDeal = true;
    if (ownHand(m_table.state()).size() < firstDealCount)
        co_await m_dealer.deal({HokmPhase::initialDeal, target.hakem, {firstDealCount}, ownHand(target)});
}

Task<> OpeningPresenter::revealHakem(HokmSeat hakem)
{
    m_table.present([&](HokmGameState& state) {
        state.hakem = hakem;
        state.hakemSpinIndex = state.config.positionOf(hakem);
        state.hakemCrownLanded = false;
    });
    m_hakemReveal.notify(hakem);
    HokmSoundService::play(HokmSoundType::hakemSelected);
    co_await sleepFor(HokmTimings::crownFlight);
    m_table.present([](HokmGameState& state) { state.hakemCrownLanded = true; });
}

void OpeningPresenter::showTrumpChoice(HokmGameState target)
{
    for (const auto seat : target.config.seats()) {
        auto& hand = target.hands[seat];
        hand = seat != HokmSeat::you && hand.isEmpty() ? placeholderCards(firstDealCount) : hand.mid(0, firstDealCount);
    }
    m_turnClock.stamp(target);
    m_table.present(std::move(target));
}

Task<> OpeningPresenter::collectAfterSlam(const HokmGameState& target)
{
    HokmSoundService::play(HokmSoundType::trumpSlam);
    m_table.present([&](HokmGameState& state) {
        state.phase = HokmPhase::collectingForSecondDeal;
        state.isBusy = true;
        state.triggerTableShake = true;
        ++state.tableShakeTick;
        state.currentTrick.clear();
        state.slamCount = target.slamCount;
        state.asCount = target.asCount;
    });
    co_await sleepFor(slamPause);
    co_await m_dealer.gatherHands(Dealer::Gathering::afterSlam, m_table.state().slamCollectDeckCount);
    m_table.present([](HokmGameState& state) {
        state.slamCollectDeckCount = 0;
        state.deckRemaining = fullDeckSize;
    });
    co_await sleepFor(slamPause);
    m_shown.firstDeal = false;
}

Task<> OpeningPresenter::revealTrump(CardSuit trump, HokmSeat hakem)
{
    m_table.present([&](HokmGameState& state) {
        state.trump = trump;
        state.hakem = hakem;
        state.isBusy = true;
        state.trumpRevealActive = true;
    });
    HokmSoundService::play(HokmSoundType::trumpChosen);
    co_await sleepFor(HokmTimings::trumpReveal);
    m_table.present([](HokmGameState& state) {
        state.trumpRevealActive = false;
        state.trumpEmblemGlowStack = trumpRevealGlowStack;
        ++state.trumpEmblemGlowTick;
    });
    co_await sleepFor(pauseAfterTrumpReveal);
}

Task<> OpeningPresenter::dealTheRest(const HokmGameState& target)
{
    m_shown.secondDeal = true;
    if (target.trump)
        co_await revealTrump(*target.trump, target.hakem);
    co_await m_dealer.deal({HokmPhase::secondDeal, target.hakem, target.config.secondDealBatches(), ownHand(target)});

    m_table.present([&](HokmGameState& state) {
        const auto& cards = ownHand(target).isEmpty() ? ownHand(state) : ownHand(target);
        state.hands[HokmSeat::you] = HokmRules::sortHand(cards, state.trump);
    });
    HokmSoundService::play(HokmSoundType::gameStart);
    m_channel.send(MatchOpcode::openingFinished);
}

void OpeningPresenter::beginPlay(HokmGameState target)
{
    skip();
    if (!target.trump)
        target.trump = m_table.state().trump;
    target.copyTrumpEffectsFrom(m_table.state());
    m_turnClock.stamp(target);
    if (target.currentTurn == HokmSeat::you)
        HokmSoundService::play(HokmSoundType::yourTurn);
    m_table.present(std::move(target));
}
