// What is played at a table, and for how much.
#pragma once

#include "core/data/enum_names.h"
#include "devserver/tables/levels.h"

namespace devserver {

enum class Mode { ranked, exclusive, friendly };

inline constexpr auto modeNames = enumNames<Mode>("ranked", "exclusive", "period");

struct TableRules {
    Mode mode = Mode::ranked;
    // A private table takes its number of players, its experience and its cups from a ranked level.
    const Level* level = levels.data();
    int handCount = 0;
    qint64 entryCoins = 0;
    // For each winner.
    qint64 prizeCoins = 0;
    int minLevel = 1;
    bool allowsSlam = true;
    bool isPrivate = false;
    QString style = "free";
    // A new player's first ranked match, which the client plays as its guide and shows without coins or cups: it costs,
    // pays and counts none of them, and seats only others on the same first match.
    bool isGuided = false;

    bool operator==(const TableRules&) const = default;
    int playerCount() const { return level->playerCount; }
};

} // namespace devserver
