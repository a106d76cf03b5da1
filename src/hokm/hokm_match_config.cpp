/*
 * Maps between seats, their places in the order of play, and the server's seat numbers. All of it
 * rests on seats(), whose first entry is the local player, so place 0 is always `you`.
 */
#include "hokm/hokm_match_config.h"

#include "hokm/gameplay_level.h"

namespace {

using enum HokmSeat;

constexpr std::array fourSeats{you, opponentRight, partner, opponentLeft};
constexpr std::array threeSeats{you, opponentRight, opponentLeft};

// The remainder of a negative number is negative in C++, hence the added count: -1 of 4 gives 3.
int wrapped(qint64 value, int count)
{
    return static_cast<int>((value % count + count) % count);
}

} // namespace

HokmMatchConfig HokmMatchConfig::fromLevel(const GameplayLevel& level)
{
    return level.id == GameplayLevelId::unrivaled ? threePlayer() : fourPlayer();
}

std::span<const HokmSeat> HokmMatchConfig::seats() const
{
    return isTeamGame ? std::span<const HokmSeat>(fourSeats) : threeSeats;
}

int HokmMatchConfig::cardsPerPlayer() const
{
    const auto batches = secondDealBatches();
    // The first deal is the starting sum: 5+4+4 = 13 cards with four players, 5+4+4+4 = 17 with
    // three.
    return std::accumulate(batches.begin(), batches.end(), firstDealCount);
}

int HokmMatchConfig::positionOf(HokmSeat seat) const
{
    const auto all = seats();
    const auto found = std::ranges::find(all, seat);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

HokmSeat HokmMatchConfig::seatAt(qint64 position) const
{
    return seats()[wrapped(position, seatCount())];
}

QList<HokmSeat> HokmMatchConfig::dealOrder(HokmSeat start) const
{
    QList<HokmSeat> order;
    for (int step = 0; step < seatCount(); ++step)
        order << seatAt(positionOf(start) + step);
    return order;
}

HokmSeat SeatRotation::visualSeatFromServer(int serverSeat) const
{
    // From server seat 2 of four, server seat 1 is at place -1, which wraps to 3, opponentLeft.
    // The way back gives 2+3 = 5, wrapped to 1.
    return config.seatAt(qint64(serverSeat) - yourServerSeat);
}

int SeatRotation::serverSeatFromVisual(HokmSeat seat) const
{
    return wrapped(qint64(yourServerSeat) + config.positionOf(seat), config.seatCount());
}
