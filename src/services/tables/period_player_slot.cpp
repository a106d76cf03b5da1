/*
 * Converts seats between the lobby's form and the matching form, and gives the order of seats
 * around the table.
 */
#include "services/tables/period_player_slot.h"

PeriodPlayerSlot PeriodPlayerSlot::fromMatching(PeriodSeatRole role, const MatchingPlayerSlot& slot)
{
    // A slot with no player found is replaced by a blank one, so none of its leftover details
    // reach the seat.
    return {.role = role, .player = slot.isFound ? slot : MatchingPlayerSlot{}};
}

MatchingPlayerSlot PeriodPlayerSlot::toMatching() const
{
    using enum PeriodSeatRole;
    // Role and found flag are set anew from the seat; both opponent seats become the same role, so
    // left and right are lost.
    auto slot = player;
    slot.role = role == you ? MatchingPlayerRole::you
        : role == partner   ? MatchingPlayerRole::partner
                            : MatchingPlayerRole::opponent;
    slot.isFound = isOccupied();
    return slot;
}

QList<PeriodSeatRole> periodSeatOrder(int maxPlayers)
{
    using enum PeriodSeatRole;
    // Three players have no partner seat; any other count gets four seats.
    if (maxPlayers == 3)
        return {you, opponentRight, opponentLeft};
    return {you, opponentRight, partner, opponentLeft};
}
