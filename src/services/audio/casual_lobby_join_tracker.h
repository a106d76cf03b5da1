// Turns the seat lists of a private table's lobby into join sounds. The first list is silent.
#pragma once

#include "hokm/matching_player_slot.h"

#include <QSet>

#include <span>

class CasualLobbyJoinTracker {
public:
    void onSnapshot(std::span<const MatchingPlayerSlot> seats);

private:
    struct Occupancy {
        QSet<std::size_t> positions;
        QSet<QString> occupants;
    };

    std::optional<Occupancy> m_previous;
};
