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

HokmPlayer HokmGameState::playerAt(HokmSeat seat) const
{
    const auto found = std::ranges::find(players, seat, &HokmPlayer::seat);
    return found == players.end() ? HokmPlayer{.seat = seat} : *found;
}

bool HokmGameState::anyHandHasCards() const
{
    return !std::ranges::all_of(hands.values, &Cards::isEmpty);
}

bool HokmGameState::hasStartedPlayingTricks() const
{
    return !currentTrick.isEmpty() || sumOf(teamTricks) > 0 || sumOf(playerTricks) > 0;
}

std::optional<HokmDealFlight> HokmGameState::currentDealFlight() const
{
    if (!lastDealtSeat || lastDealtCards.isEmpty())
        return std::nullopt;
    return HokmDealFlight{*lastDealtSeat, lastDealtCards, lastDealtHandStartIndex, dealTick, deckRemaining};
}

QList<HokmDealFlight> HokmGameState::activeDealFlights() const
{
    auto flights = trailingDealFlights;
    if (const auto current = currentDealFlight())
        flights << *current;
    return flights;
}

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
    return phase == playing && currentTurn == HokmSeat::you && !isBusy;
}

bool HokmGameState::canChooseTrump() const
{
    return phase == hakemTrumpChoice && hakem == HokmSeat::you && !isBusy;
}

bool HokmGameState::canSlamTable() const
{
    return canChooseTrump() && slamCount < maxSlamsPerHand && asCount > slamCount;
}

bool HokmGameState::canShowQuickMessages() const
{
    return !isSlamCollectFlying() && !isCollectingHands(phase)
        && !isAnyOf(phase, {lobby, initialDeal, hakemSelection, hakemTrumpChoice, secondDeal});
}

bool HokmGameState::humanCanSeeOwnCards() const
{
    if (phase == hakemTrumpChoice)
        return hakem == HokmSeat::you;
    return !isCollectingHands(phase) && !isAnyOf(phase, {lobby, hakemSelection});
}

bool HokmGameState::showHakemBadge() const
{
    return hakemCrownLanded
        && !isAnyOf(phase, {lobby, initialDeal, hakemSelection, remainingHandsCollect, roundTricksCollect});
}

void HokmGameState::clearDealFlights()
{
    lastDealtSeat.reset();
    lastDealtCards.clear();
    trailingDealFlights.clear();
}

void HokmGameState::clearPlayFlight()
{
    flyingPlaySeat.reset();
    flyingPlayCard.reset();
    flyingPlayStartCenter.reset();
    flyingPlayHandIndex = 0;
    flyingPlayHandCount = 1;
    flyingPlayStartLift = false;
}

void HokmGameState::clearTrickCollect()
{
    trickCollectAnimating = false;
    trickPileDisplayTeamTricks.reset();
    trickPileDisplayPlayerTricks.reset();
}

void HokmGameState::copyChatFrom(const HokmGameState& other)
{
    seatQuickMessages = other.seatQuickMessages;
    seatEmojiMessages = other.seatEmojiMessages;
    seatGifts = other.seatGifts;
    recentQuickMessageIds = other.recentQuickMessageIds;
    chatEmojiUnlocked = other.chatEmojiUnlocked;
    chatPremiumMessagesUnlocked = other.chatPremiumMessagesUnlocked;
}

void HokmGameState::copyTrumpEffectsFrom(const HokmGameState& other)
{
    triggerTrumpShake = other.triggerTrumpShake;
    triggerTableShake = other.triggerTableShake;
    tableShakeTick = other.tableShakeTick;
    trumpOverStack = other.trumpOverStack;
    trumpEmblemGlowTick = other.trumpEmblemGlowTick;
    trumpEmblemGlowStack = other.trumpEmblemGlowStack;
    trumpOverCrackSeat = other.trumpOverCrackSeat;
    trumpOverCrackCardId = other.trumpOverCrackCardId;
}
