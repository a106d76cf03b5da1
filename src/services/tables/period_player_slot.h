// One seat of a private table's lobby, as the player's own screen places it.
#pragma once

#include "core/data/enum_names.h"
#include "hokm/matching_player_slot.h"

#include <QList>

#include <optional>

// The local player is first and the partner second; the two opponents follow.
enum class PeriodSeatRole { you, partner, opponentRight, opponentLeft };

inline constexpr auto periodSeatRoleNames =
    enumNames<PeriodSeatRole>("you", "partner", "opponentRight", "opponentLeft");

struct PeriodPlayerSlot {
    PeriodSeatRole role = PeriodSeatRole::you;
    // Who holds the seat, as the lobby names them: nobody where the name is empty. Its own role and `isFound` are
    // the matching lobby's, and `toMatching` derives both from the seat.
    MatchingPlayerSlot player;

    bool isOccupied() const { return !player.name.isEmpty(); }
    // An open seat, which a bot takes when the match starts.
    static PeriodPlayerSlot placeholder(PeriodSeatRole role) { return {.role = role, .player = {.isBot = true}}; }
    // A place in the lobby, seated in `role`; one that nobody has been found for is empty.
    static PeriodPlayerSlot fromMatching(PeriodSeatRole role, const MatchingPlayerSlot& slot);
    // The seat as the match controller names it: the local player, the partner, or an opponent.
    MatchingPlayerSlot toMatching() const;

    bool operator==(const PeriodPlayerSlot&) const = default;
};

using PeriodSeats = QList<PeriodPlayerSlot>;

// The seats of a table in order round it: three of them at a three-player table, four at any other.
QList<PeriodSeatRole> periodSeatOrder(int maxPlayers);
