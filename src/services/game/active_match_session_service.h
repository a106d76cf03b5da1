// Keeps the record of the match that this device is playing, and the ids of matches never to be resumed.
#pragma once

#include "services/game/active_match_snapshot.h"

namespace ActiveMatchSessionService {

// Stamps the record with the time. Nothing is stored without a match id.
void save(ActiveMatchSnapshot snapshot);
// Leaves the record alone when it already describes this match as a private table.
void saveRanked(const HokmGameSession& session);
// A record that has expired or was abandoned is cleared instead.
std::optional<ActiveMatchSnapshot> readSnapshot();
void clear();

// Both clear the record and remember the id.
void abandon(const QString& matchId);
void finishMatch(const QString& matchId);
bool wasAbandoned(const QString& matchId);

} // namespace ActiveMatchSessionService
