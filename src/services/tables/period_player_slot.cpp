#include "services/tables/period_player_slot.h"

PeriodPlayerSlot PeriodPlayerSlot::fromMatching(PeriodSeatRole role, const MatchingPlayerSlot& slot)
{
    if (!slot.isFound)
        return {.role = role};
    return {.role = role,
            .name = slot.name,
            .avatarAsset = slot.avatarAsset,
            .level = slot.level,
            .coins = slot.coins,
            .cups = slot.cups,
            .userId = slot.userId,
            .isVip = slot.isVip,
            .isBot = slot.isBot};
}

MatchingPlayerSlot PeriodPlayerSlot::toMatching() const
{
    using enum PeriodSeatRole;
    return {.role = role == you   ? MatchingPlayerRole::you
                : role == partner ? MatchingPlayerRole::partner
                                  : MatchingPlayerRole::opponent,
            .name = name,
            .avatarAsset = avatarAsset,
            .level = level,
            .coins = coins,
            .cups = cups,
            .userId = userId,
            .isVip = isVip,
            .isFound = isOccupied(),
            .isBot = isBot};
}

QList<PeriodSeatRole> periodSeatOrder(int maxPlayers)
{
    using enum PeriodSeatRole;
    if (maxPlayers == 3)
        return {you, opponentRight, opponentLeft};
    return {you, opponentRight, partner, opponentLeft};
}
