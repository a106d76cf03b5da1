/*
 * Moves cards by changing the table's state in steps and sleeping for the length of each motion.
 * deal() runs its passes one after another; within a pass, flyBatch() is started seat by seat with
 * a stagger, and dealPass() then waits for all the flights, so batches overlap inside a pass but
 * not across passes. gatherHands() works the other way, one hand at a time.
 */
#include "services/match/presentation/dealer.h"

#include "core/async/waiting.h"
#include "hokm/hokm_strings.h"
#include "hokm/layout/hokm_deal_motion.h"
#include "services/audio/hokm_sound_service.h"

namespace {

constexpr auto pauseBetweenDealtSeats = 300ms;
constexpr auto pauseBetweenGatheredSeats = 12ms;

int countOf(const Cards& cards)
{
    return static_cast<int>(cards.size());
}

} // namespace

Dealer::Dealer(MatchTable& table)
    : m_table(table)
{
}

Task<> Dealer::deal(Deal plan)
{
    // Read before the first batch, because flyBatch() writes deckRemaining and an unknown deck
    // would then look known.
    const bool deckIsKnown = m_table.state().table.deckRemaining > 0;
    m_table.present([&](HokmGameState& state) {
        state.phase = plan.phase;
        state.table.isBusy = true;
        state.table.statusMessage = HokmStrings::dealingCards();
        state.table.clearDealFlights();
    });
    for (const int size : plan.passes)
        co_await dealPass(plan, size, deckIsKnown);
    m_table.present([](HokmGameState& state) {
        state.table.isBusy = false;
        // The next deal() takes zero to mean an unknown deck, unless the count is set again before
        // it.
        state.table.deckRemaining = 0;
        state.table.clearDealFlights();
    });
}

Task<> Dealer::dealPass(const Deal& plan, int size, bool deckIsKnown)
{
    const auto& state = m_table.state();
    const auto order = state.rules.config.dealOrder(plan.firstSeat);
    std::vector<Task<>> flights;
    for (const auto seat : order) {
        const auto& hand = state.handAt(seat);
        const auto cards =
            seat == HokmSeat::you ? HokmRules::nextDealBatch(hand, size, plan.ownHand) : placeholderCards(size);
        if (cards.isEmpty())
            continue;
        // A known deck counts down from batch to batch: from 20, a batch of 5 leaves 15 and the
        // next seat's 5 leave 10. The result is never shown below zero.
        const int deck = deckIsKnown ? state.table.deckRemaining - countOf(cards) : fullDeckSize - countOf(hand) - size;
        flights.push_back(flyBatch(seat, cards, std::max(deck, 0)));
        if (seat != order.last())
            co_await sleepFor(HokmFanLayout::dealBatchStagger(countOf(cards)) + pauseBetweenDealtSeats);
    }
    co_await whenAll(std::move(flights));
}

// The cards join the hand only when they land, so several batches can be in the air at once.
Task<> Dealer::flyBatch(HokmSeat seat, Cards cards, int deckRemaining)
{
    // The hand's size before landing is the batch's start index: a hand of 5 gets its new cards
    // from index 5 on.
    const DealBatch batch{countOf(cards), countOf(m_table.state().handAt(seat)), seat};
    const int tick = ++m_batchesDealt;
    m_table.present([&](HokmGameState& state) {
        // The flights already in the air are kept here before lastDealt is overwritten.
        state.table.trailingDealFlights = state.activeDealFlights();
        state.table.lastDealt = HokmDealFlight{seat, cards, batch.handStartIndex, tick, deckRemaining};
        state.table.deckRemaining = deckRemaining;
    });
    HokmSoundService::playDealBatch(batch.size);

    co_await sleepFor(HokmFanLayout::dealCardBatchMotionDuration(batch));
    m_table.present([&](HokmGameState& state) {
        state.rules.hands[seat] += cards;
        // During the sleep a later batch may have taken over lastDealt and moved this flight to
        // the trailing ones. The tick finds it in either place and leaves the other flights alone.
        state.table.trailingDealFlights.removeIf([&](const HokmDealFlight& flight) { return flight.dealTick == tick; });
        if (state.table.lastDealt && state.table.lastDealt->dealTick == tick)
            state.table.lastDealt.reset();
    });
}

Task<int> Dealer::gatherHands(Gathering occasion, int deckCount)
{
    if (m_table.state().anyHandHasCards())
        HokmSoundService::playCollect();

    for (const auto order = m_table.state().rules.config.dealOrder(m_table.state().rules.hakem);
         const auto seat : order) {
        const int count = countOf(m_table.state().handAt(seat));
        if (count == 0)
            continue;
        m_table.present([&](HokmGameState& state) {
            // The exchange empties the hand in the same change that gives its cards to the
            // animation, so they never show in both places.
            state.table.slamCollect =
                HokmSlamCollect{seat, std::exchange(state.rules.hands[seat], {}), ++m_handsGathered};
            state.table.slamCollectDeckCount = deckCount;
        });
        co_await sleepFor(HokmFanLayout::slamCollectBatchDuration(count));

        // Starting from 7 with hands of 3, 0 and 2, the deck goes to 10 and then 12; the empty
        // hand takes no time.
        deckCount += count;
        m_table.present([&](HokmGameState& state) {
            state.table.slamCollect.reset();
            state.table.slamCollectDeckCount = deckCount;
            if (occasion == Gathering::afterHand)
                state.table.deckRemaining = deckCount;
        });
        co_await sleepFor(pauseBetweenGatheredSeats);
    }
    co_return deckCount;
}

void Dealer::interrupt()
{
    endOwnedWork();
    HokmSoundService::cancelDealBatch();
    // Ended tasks can no longer remove their flights from the state, so it is done here.
    if (!m_table.state().activeDealFlights().isEmpty())
        m_table.present([](HokmGameState& state) { state.table.clearDealFlights(); });
}
