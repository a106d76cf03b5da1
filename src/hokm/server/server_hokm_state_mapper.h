// Turns the server's views of one match into game states in screen seats.
#pragma once

#include "hokm/hokm_game_state.h"
#include "hokm/matching_player_slot.h"
#include "hokm/server/player_view.h"

#include <functional>

class ServerHokmStateMapper {
public:
    // From an avatar's id or asset path to its asset path.
    using AvatarResolver = std::function<QString(const QString&)>;

    ServerHokmStateMapper(const GameplayLevel& level, const MatchingSlots& matched, AvatarResolver avatarAssetFor);

    // What the table shows before the first view.
    const HokmGameState& initialState() const { return m_initial; }

    // Of the previous state only the hakem and the selected card can carry over. Throws JsonError when the view of a
    // team game lacks a team.
    HokmGameState fromPlayerView(const PlayerView& view, const HokmGameState& previous, qint64 asBalance) const;

private:
    HokmPlayer withServerData(HokmPlayer matched, const PlayerView::Player& entry) const;

    AvatarResolver m_avatarAssetFor;
    HokmGameState m_initial;
};
