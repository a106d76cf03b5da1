// The two shapes of a match: two teams of two, or three players each for themselves.
#pragma once

#include "hokm/hokm_seat.h"

#include <QList>

#include <span>

struct GameplayLevel;

struct HokmMatchConfig {
    static constexpr int firstDealCount = 5;

    bool isTeamGame = true;

    static constexpr HokmMatchConfig fourPlayer() { return {true}; }
    static constexpr HokmMatchConfig threePlayer() { return {false}; }
    static HokmMatchConfig fromLevel(const GameplayLevel& level);

    bool isThreePlayer() const { return !isTeamGame; }
    // In the order of play, the local player first.
    std::span<const HokmSeat> seats() const;
    int seatCount() const { return static_cast<int>(seats().size()); }
    // The cards that each seat receives in each pass of the second deal.
    QList<int> secondDealBatches() const { return QList<int>(isTeamGame ? 2 : 3, 4); }
    int cardsPerPlayer() const;

    // The seat's place in seats(), or -1.
    int positionOf(HokmSeat seat) const;
    // The seat that many places on from the local player, round and round in either direction.
    HokmSeat seatAt(qint64 position) const;
    // Once round the table, beginning at `start`.
    QList<HokmSeat> dealOrder(HokmSeat start) const;

    bool operator==(const HokmMatchConfig&) const = default;
};

// Turns the server's seat numbers into screen seats and back, so that the local player always sits at the bottom.
struct SeatRotation {
    HokmMatchConfig config;
    int yourServerSeat = 0;

    HokmSeat visualSeatFromServer(int serverSeat) const;
    int serverSeatFromVisual(HokmSeat seat) const;
    // 0 when the server team is the local player's, else 1.
    int visualTeamIndex(int serverTeam) const { return serverTeam == (yourServerSeat & 1) ? 0 : 1; }
};
