/*
 * Derives what the table may show and what the local player may do from the state. The queries
 * store nothing: each combines the phase with the rules or the presentation, so they change as
 * soon as the controller updates those. The card flights have one source, activeDealFlights(), on
 * which the other flight queries build.
 */
#include "hokm/hokm_game_state.h"

#include <QSet>

namespace {

using enum HokmPhase;

bool isAnyOf(HokmPhase phase, std::initializer_list<HokmPhase> phases)
{
    return std::ranges::find(phases, phase) != phases.end();
}

bool isCollectingHands(HokmPhase phase)
{
    return isAnyOf(phase, {collectingForSecondDeal, remainingHandsCollect, roundTricksCollect});
}

} // namespace

// An unoccupied seat yields a default player that still carries the seat asked for.
HokmPlayer HokmGameState::playerAt(HokmSeat seat) const
{
    const auto found = std::ranges::find(rules.players, seat, &HokmPlayer::seat);
    return found == rules.players.end() ? HokmPlayer{.seat = seat} : *found;
}

bool HokmGameState::anyHandHasCards() const
{
    return !std::ranges::all_of(rules.hands.values, &Cards::isEmpty);
}

// The open trick covers the time before anyone has won one; the counts cover the gaps between
// tricks, when the table is empty.
bool HokmGameState::hasStartedPlayingTricks() const
{
    return !rules.currentTrick.isEmpty() || sumOf(rules.teamTricks) > 0 || sumOf(rules.playerTricks) > 0;
}

std::optional<HokmDealFlight> HokmGameState::currentDealFlight() const
{
    if (!table.lastDealt || table.lastDealt->cards.isEmpty())
        return std::nullopt;
    return table.lastDealt;
}

// Oldest first: the trailing batches, then the one dealt last.
QList<HokmDealFlight> HokmGameState::activeDealFlights() const
{
    auto flights = table.trailingDealFlights;
    if (const auto current = currentDealFlight())
        flights << *current;
    return flights;
}

// The phase counts as well, so a batch still recorded outside the two deals is not flying.
bool HokmGameState::isDealFlying() const
{
    return isAnyOf(phase, {initialDeal, secondDeal}) && !activeDealFlights().isEmpty();
}

QSet<QString> HokmGameState::flyingDealCardIdsFor(HokmSeat seat) const
{
    QSet<QString> ids;
    for (const auto& flight : activeDealFlights()) {
        if (flight.seat != seat)
            continue;
        for (const auto card : flight.cards)
            ids << card.id();
    }
    return ids;
}

bool HokmGameState::canHumanPlay() const
{
    return phase == playing && rules.currentTurn == HokmSeat::you && !table.isBusy;
}

bool HokmGameState::canChooseTrump() const
{
    return phase == hakemTrumpChoice && rules.hakem == HokmSeat::you && !table.isBusy;
}

// With asCount 2 and one slam made, a second is allowed; with asCount 1 it is not. After two slams
// the limit refuses more, whatever asCount is.
bool HokmGameState::canSlamTable() const
{
    return canChooseTrump() && rules.slamCount < maxSlamsPerHand && rules.asCount > rules.slamCount;
}

bool HokmGameState::canShowQuickMessages() const
{
    return !isSlamCollectFlying() && !isCollectingHands(phase)
        && !isAnyOf(phase, {lobby, initialDeal, hakemSelection, hakemTrumpChoice, secondDeal});
}

bool HokmGameState::humanCanSeeOwnCards() const
{
    // While trump is being chosen, only the hakem sees their hand, so this case must come before
    // the general rule.
    if (phase == hakemTrumpChoice)
        return rules.hakem == HokmSeat::you;
    return !isCollectingHands(phase) && !isAnyOf(phase, {lobby, hakemSelection});
}

bool HokmGameState::showHakemBadge() const
{
    // The phases are listed one by one because the badge stays during collectingForSecondDeal,
    // which isCollectingHands() would include.
    return table.hakemCrownLanded
        && !isAnyOf(phase, {lobby, initialDeal, hakemSelection, remainingHandsCollect, roundTricksCollect});
}

void HokmTablePresentation::clearDealFlights()
{
    lastDealt.reset();
    trailingDealFlights.clear();
}
