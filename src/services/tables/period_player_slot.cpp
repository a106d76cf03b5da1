#include "services/tables/period_player_slot.h"

QList<PeriodSeatRole> periodSeatOrder(int maxPlayers)
{
    using enum PeriodSeatRole;
    if (maxPlayers == 3)
        return {you, opponentRight, opponentLeft};
    return {you, opponentRight, partner, opponentLeft};
}
