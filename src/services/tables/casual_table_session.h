// A private table as its lobby and play screens show it. Exclusive and friendly tables differ only in the terms that
// a friendly table leaves at their defaults: it has a room code for a number, and no coins, level or rules.
#pragma once

#include "hokm/gameplay_level.h"
#include "hokm/hokm_match_config.h"
#include "services/game/active_match_snapshot.h"
#include "services/tables/period_game_table_style.h"
#include "services/tables/period_player_slot.h"

enum class CasualTableKind { exclusive, friendly };

struct CasualTableSession {
    CasualTableKind kind = CasualTableKind::exclusive;
    // The table number, or the room code of a friendly table.
    QString tableNumber;
    PeriodGameTableStyle tableStyle;
    int maxPlayers = 4;
    qint64 entryCoins = 0;
    qint64 prizeCoins = 0;
    int minLevel = 1;
    int handCount = 5;
    bool allowsHitting = true;
    bool isPrivate = false;
    bool isHost = false;
    // In seat order.
    PeriodSeats seats;
    QString matchId;

    bool isFriendly() const { return kind == CasualTableKind::friendly; }
    int occupiedCount() const;
    bool isFull() const { return occupiedCount() >= maxPlayers; }
    HokmMatchConfig matchConfig() const;
    // The level whose rules and colours the table plays with; a friendly table has neither fee nor prize.
    GameplayLevel gameplayLevel() const;
    CasualTableSession copyWith(bool host, PeriodSeats slots,
                                std::optional<PeriodGameTableStyle> style = std::nullopt) const;

    // What the device keeps to open the table again, and the table that such a record describes.
    ActiveMatchSnapshot toActiveMatch(MatchingSlots matchedSlots) const;
    static CasualTableSession fromActiveMatch(const ActiveMatchSnapshot& match);

    bool operator==(const CasualTableSession&) const = default;
};

ActiveMatchMode activeMatchModeOf(CasualTableKind kind);

namespace ActiveMatchSnapshotSeats {

// The lobby's seats as the match controller names them: the local player, the partner, or an opponent.
MatchingSlots slotsFromPeriod(const PeriodSeats& seats);

} // namespace ActiveMatchSnapshotSeats
