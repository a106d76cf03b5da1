// Asks the server what has become of a match, and whether the player is in one.
#pragma once

#include "core/async/task.h"
#include "services/game/active_match_snapshot.h"

struct ActiveMatchStatus {
    bool active = false;
    QString matchId;
    QString phase;
    bool available = false;
    bool finished = false;
    std::optional<bool> won;
    qint64 coinDelta = 0;
    // Nothing for a mode that the client does not know.
    std::optional<ActiveMatchMode> mode;
    GameplayLevelId levelId = GameplayLevelId::beginner;
    // `isHost` tells whether the signed-in player is the host.
    PrivateTableTerms table;

    // Throws JsonError.
    static ActiveMatchStatus fromRpc(const Json& reply);

    bool isLobby() const { return phase == "lobby"; }
    bool isPlaying() const { return phase == "playing"; }
};

// Both give nothing when the server does not answer.
namespace ActiveMatchRepository {

Task<std::optional<ActiveMatchStatus>> fetchStatus(QString matchId);
Task<std::optional<ActiveMatchStatus>> fetchResume();

} // namespace ActiveMatchRepository
