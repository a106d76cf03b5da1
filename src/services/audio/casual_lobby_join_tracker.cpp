/*
 * Compares each seat list with the one before it and plays a join sound for each arrival it
 * counts.
 */
#include "services/audio/casual_lobby_join_tracker.h"

#include "services/audio/one_shot_sounds.h"

namespace {

// The user id is preferred, then the name; a seat with neither is told apart by its position.
QString occupantKey(const MatchingPlayerSlot& seat, std::size_t position)
{
    if (!seat.userId.isEmpty())
        return "id:" + seat.userId;
    return seat.name.isEmpty() ? "seat:" + QString::number(position) : "name:" + seat.name;
}

} // namespace

void CasualLobbyJoinTracker::onSnapshot(std::span<const MatchingPlayerSlot> seats)
{
    Occupancy now;
    for (std::size_t position = 0; position < seats.size(); ++position) {
        if (seats[position].isFound) {
            now.positions << position;
            now.occupants << occupantKey(seats[position], position);
        }
    }
    // Stores the new list even when there is no earlier one to compare with.
    if (const auto before = std::exchange(m_previous, now)) {
        const auto filled = (now.positions - before->positions).size();
        const auto newcomers = (now.occupants - before->occupants).size();
        // A join into a free seat counts in both sets but sounds once. If someone replaces a
        // player between two lists, no position is new but one occupant is, so that sounds once
        // too.
        CasualRoomJoinSoundService::playTimes(static_cast<int>(std::max(filled, newcomers)));
    }
}
