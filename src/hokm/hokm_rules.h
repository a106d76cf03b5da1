// The few rules that the client applies itself, only to present the game. The server decides every play and score.
#pragma once

#include "hokm/hokm_seat.h"
#include "hokm/playing_card.h"

struct HokmTrickPlay {
    HokmSeat seat = HokmSeat::you;
    PlayingCard card;

    bool operator==(const HokmTrickPlay&) const = default;
};

// In the order of play, the lead first.
using HokmTrick = QList<HokmTrickPlay>;

namespace HokmRules {

Cards validPlays(const Cards& hand, const HokmTrick& trick);
// By suit and rising rank. With a trump the colours alternate and the trump comes last.
Cards sortHand(Cards hand, std::optional<CardSuit> trump);
// The next `count` cards of the full hand that have not been dealt yet.
Cards nextDealBatch(const Cards& alreadyDealt, int count, const Cards& fullHand);

// Below, `trick` is the trick as it stood before the card.

// The first trump on a trick led in another suit.
bool isTrumpCut(PlayingCard card, const HokmTrick& trick, CardSuit trump);
// A trump above every trump in the trick, of which there is at least one.
bool isTrumpOverTrump(PlayingCard card, const HokmTrick& trick, CardSuit trump);
// An over-trump on a trick led in another suit.
bool isTrumpOverTrumpSlam(PlayingCard card, const HokmTrick& trick, CardSuit trump);
// Which over-trump of the trick the next one is, counting from 1.
int trumpOverTrumpStack(const HokmTrick& trick, CardSuit trump);

} // namespace HokmRules
