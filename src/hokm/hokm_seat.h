// The places at the table as the local player sees them.
#pragma once

#include "core/data/enum_names.h"

#include <QPointF>

#include <numeric>

enum class HokmSeat { you, opponentRight, partner, opponentLeft };

inline constexpr auto seatNames = enumNames<HokmSeat>("you", "opponentRight", "partner", "opponentLeft");

// 0 for the local player's team, 1 for the other.
constexpr int teamIndex(HokmSeat seat)
{
    return static_cast<int>(seat) & 1;
}

// The seat's anchor on the board: x and y run from -1 to 1, y downwards.
QPointF seatAlignment(HokmSeat seat);

// One value for each seat. A seat that the match does not use keeps the default.
template <class T>
struct SeatMap {
    std::array<T, 4> values{};

    T& operator[](HokmSeat seat) { return values[static_cast<std::size_t>(seat)]; }
    const T& operator[](HokmSeat seat) const { return values[static_cast<std::size_t>(seat)]; }
    bool operator==(const SeatMap&) const = default;
};

using SeatCounts = SeatMap<int>;
// The local player's team first.
using TeamCounts = std::array<int, 2>;

inline qint64 sumOf(const TeamCounts& counts)
{
    return qint64(counts[0]) + counts[1];
}

inline qint64 sumOf(const SeatCounts& counts)
{
    return std::accumulate(counts.values.begin(), counts.values.end(), qint64(0));
}
