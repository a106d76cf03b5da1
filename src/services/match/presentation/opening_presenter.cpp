/*
 * Turns the server's views of an opening into animations, with m_shown recording which steps the
 * table has been through. advance() clears away an earlier hand, makes up for a missed deal, and
 * then runs the step of the view's phase. After a break in the link, covers() decides whether a
 * view belongs here and resume() takes it in without replaying the one-time effects. Cards move
 * through the Dealer, and the server is told once the second deal has been shown.
 */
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
    // The phase is left unset, so whichever view comes next counts as a new phase.
    m_shown = {.firstDeal = true, .secondDeal = true, .finished = true};
}

void OpeningPresenter::interrupt()
{
    endOwnedWork();
    // The dealer owns its flights, so ending this object's work does not stop them.
    m_dealer.interrupt();
}

Task<> OpeningPresenter::advance(HokmGameState target, ServerPhase phase)
{
    // This comes first because it may reset m_shown, which hasMissedDeal() reads next.
    leaveEarlierHand(target, phase);
    if (hasMissedDeal(target, phase))
        co_await catchUp(target, phase);

    // Replaced only after the check for a missed deal, which needs the phase shown before this
    // one. On the first view the old phase is empty, so it counts as new.
    const bool isNewPhase = std::exchange(m_shown.phase, phase) != phase;
    switch (phase) {
    case ServerPhase::waiting:
        break;
    case ServerPhase::openingWait:
        if (isNewPhase)
            clearTable(target, m_table.state().table.deckRemaining);
        break;
    case ServerPhase::openingDeal:
        // The deals go by their own flags and not by isNewPhase, since catchUp() may have just
        // dealt these cards.
        if (!m_shown.firstDeal)
            co_await dealFirstFive(target);
        break;
    case ServerPhase::hakemReveal:
        if (isNewPhase)
            co_await revealHakem(target.rules.hakem);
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
    // A view from the play itself is still covered while no trick has been started and the table
    // lacks a deal.
    return !target.hasStartedPlayingTricks() && (!isGameplayPhase(phase) || hasMissedDeal(target, phase));
}

Task<> OpeningPresenter::resume(HokmGameState target, ServerPhase phase)
{
    leaveEarlierHand(target, phase);
    // The crown and the trump are set without their effects, as the reveal may have passed during
    // the break. A view without a trump leaves the table's in place.
    m_table.present([&](HokmGameState& state) {
        state.rules.players = target.rules.players;
        state.rules.hakem = target.rules.hakem;
        if (target.rules.trump)
            state.rules.trump = target.rules.trump;
    });
    // The server may still be waiting for a word that was lost with the link.
    if (phase == ServerPhase::secondDeal && m_shown.secondDeal)
        m_channel.send(MatchOpcode::openingFinished);
    // Setting the phase beforehand makes advance() see nothing new, so the crown flight and the
    // slam are not played again. The deals still run, because they depend on their own flags.
    m_shown.phase = phase;
    co_await advance(std::move(target), phase);
}

// The view that would have cleared the table may have been lost or skipped.
void OpeningPresenter::leaveEarlierHand(const HokmGameState& target, ServerPhase phase)
{
    const auto& shown = m_table.state();
    const bool sameScores =
        shown.rules.teamScores == target.rules.teamScores && shown.rules.playerScores == target.rules.playerScores;
    // The same hand is still open only if the scores match and the table has not reached play. A
    // table already in play is cleared even when the scores are equal. The comparison relies on
    // the order of HokmPhase.
    if (!isOpeningPhase(phase) || (sameScores && shown.phase < HokmPhase::playing))
        return;
    // Recording openingWait keeps a following view of that phase from clearing the table a second
    // time.
    m_shown = {.phase = ServerPhase::openingWait};
    clearTable(target, shown.table.deckRemaining);
}

void OpeningPresenter::clearTable(HokmGameState target, int deckRemaining)
{
    target.phase = HokmPhase::initialDeal;
    target.table.isBusy = true;
    target.table.statusMessage = HokmStrings::dealingCards();
    // The view may already hold the cards, but they must reach the hands through the deal.
    target.rules.hands = {};
    target.rules.currentTurn.reset();
    target.table.deckRemaining = deckRemaining;
    m_table.present(std::move(target));
}

bool OpeningPresenter::hasMissedDeal(const HokmGameState& target, ServerPhase phase) const
{
    if (phase == ServerPhase::hakemReveal || phase == ServerPhase::trumpChoice)
        return !m_shown.firstDeal;
    if (phase != ServerPhase::secondDeal && phase != ServerPhase::playing)
        return false;
    // The second deal counts as missed when the view holds more than the first five: 13 own cards
    // after an openingDeal view do, 5 do not. Straight after the trump choice it is not missed,
    // since a secondDeal view then deals it as its ordinary step.
    return !m_shown.firstDeal
        || (!m_shown.secondDeal && m_shown.phase != ServerPhase::trumpChoice
            && ownHand(target).size() > firstDealCount);
}

Task<> OpeningPresenter::catchUp(const HokmGameState& target, ServerPhase phase)
{
    if (!m_shown.firstDeal) {
        // A full deck gives the dealer a known count to take the first batches from.
        clearTable(target, fullDeckSize);
        co_await dealFirstFive(target);
    }
    // The phase test relies on the order of ServerPhase. A view with just the first five cards has
    // nothing more to deal yet.
    if (phase >= ServerPhase::secondDeal && !m_shown.secondDeal && ownHand(target).size() > firstDealCount)
        co_await dealTheRest(target);
}

Task<> OpeningPresenter::dealFirstFive(const HokmGameState& target)
{
    // Marked before the first wait, so a deal that is broken off is not started again.
    m_shown.firstDeal = true;
    // If the table already shows the cards, only the flag changes.
    if (ownHand(m_table.state()).size() < firstDealCount)
        co_await m_dealer.deal({HokmPhase::initialDeal, target.rules.hakem, {firstDealCount}, ownHand(target)});
}

Task<> OpeningPresenter::revealHakem(HokmSeat hakem)
{
    m_table.present([&](HokmGameState& state) {
        state.rules.hakem = hakem;
        state.table.hakemCrownLanded = false;
    });
    m_hakemReveal.notify(hakem);
    HokmSoundService::play(HokmSoundType::hakemSelected);
    co_await sleepFor(HokmTimings::crownFlight);
    m_table.present([](HokmGameState& state) { state.table.hakemCrownLanded = true; });
}

void OpeningPresenter::showTrumpChoice(HokmGameState target)
{
    for (const auto seat : target.rules.config.seats()) {
        auto& hand = target.rules.hands[seat];
        // Each hand is cut to its first five cards, so 13 become 5. Another seat's empty hand gets
        // five placeholders, while the player's own stays empty.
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
        state.table.isBusy = true;
        state.table.trumpEffects.triggerTableShake = true;
        ++state.table.trumpEffects.tableShakeTick;
        state.rules.currentTrick.clear();
        state.rules.slamCount = target.rules.slamCount;
        state.rules.asCount = target.rules.asCount;
    });
    co_await sleepFor(slamPause);
    // Gathering continues from the count already on the table and leaves its total there, to be
    // reset below.
    co_await m_dealer.gatherHands(Dealer::Gathering::afterSlam, m_table.state().table.slamCollectDeckCount);
    m_table.present([](HokmGameState& state) {
        state.table.slamCollectDeckCount = 0;
        // The next deal then starts from a known, full deck.
        state.table.deckRemaining = fullDeckSize;
    });
    co_await sleepFor(slamPause);
    // The hands are empty again, so the next openingDeal view, or catchUp(), has to deal the first
    // five once more.
    m_shown.firstDeal = false;
}

Task<> OpeningPresenter::revealTrump(CardSuit trump, HokmSeat hakem)
{
    m_table.present([&](HokmGameState& state) {
        state.rules.trump = trump;
        state.rules.hakem = hakem;
        state.table.isBusy = true;
        state.table.trumpRevealActive = true;
    });
    HokmSoundService::play(HokmSoundType::trumpChosen);
    co_await sleepFor(HokmTimings::trumpReveal);
    m_table.present([](HokmGameState& state) {
        state.table.trumpRevealActive = false;
        state.table.trumpEffects.trumpEmblemGlowStack = trumpRevealGlowStack;
        // The tick is raised along with the stack, so a repeated glow of the same strength still
        // changes the state.
        ++state.table.trumpEffects.trumpEmblemGlowTick;
    });
    co_await sleepFor(pauseAfterTrumpReveal);
}

Task<> OpeningPresenter::dealTheRest(const HokmGameState& target)
{
    m_shown.secondDeal = true;
    // The trump is revealed before the remaining cards fly; a view without one goes straight to
    // the deal.
    if (target.rules.trump)
        co_await revealTrump(*target.rules.trump, target.rules.hakem);
    co_await m_dealer.deal(
        {HokmPhase::secondDeal, target.rules.hakem, target.rules.config.secondDealBatches(), ownHand(target)});

    m_table.present([&](HokmGameState& state) {
        // The cards landed in the order they were dealt, so they are sorted now, by the table's
        // trump. If the view has no own cards, those already in the hand are sorted instead.
        const auto& cards = ownHand(target).isEmpty() ? ownHand(state) : ownHand(target);
        state.rules.hands[HokmSeat::you] = HokmRules::sortHand(cards, state.rules.trump);
    });
    HokmSoundService::play(HokmSoundType::gameStart);
    // Sent only after the deal has been shown. If it is lost with the link, resume() sends it
    // again, going by the secondDeal flag.
    m_channel.send(MatchOpcode::openingFinished);
}

void OpeningPresenter::beginPlay(HokmGameState target)
{
    skip();
    if (!target.rules.trump)
        target.rules.trump = m_table.state().rules.trump;
    // Presenting the target replaces the whole state, so the effects, like a trump missing from
    // the view, are carried over from the table first.
    target.table.trumpEffects = m_table.state().table.trumpEffects;
    // The clock is stamped on the target before it is presented, so the turn and its time appear
    // together.
    m_turnClock.stamp(target);
    if (target.rules.currentTurn == HokmSeat::you)
        HokmSoundService::play(HokmSoundType::yourTurn);
    m_table.present(std::move(target));
}
