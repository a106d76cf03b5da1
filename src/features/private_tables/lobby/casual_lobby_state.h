// The table that a private lobby shows: its seats as players of a game that has not begun.
#pragma once

#include "hokm/hokm_game_state.h"
#include "services/tables/casual_table_session.h"

#include <QSet>

namespace CasualLobbyState {

// A seated player whose name or user id is among the disconnected ones is marked so; open seats take `emptySeatLabel`.
HokmGameState fromSession(const QSet<QString>& disconnectedNames, const QSet<QString>& disconnectedUserIds,
                          const CasualTableSession& session, const QString& emptySeatLabel);

} // namespace CasualLobbyState
