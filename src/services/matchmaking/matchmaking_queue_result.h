// How the search for a ranked match stands: a reply of the queue, a snapshot of the lobby, or the session's own word.
#pragma once

#include "hokm/matching_player_slot.h"
#include "services/backend/server_refusal.h"

#include <chrono>

class Json;

enum class MatchmakingStatus { waiting, searching, matched, ready, failed, stalled, locked, reconnecting };

struct MatchmakingQueueResult {
    MatchmakingStatus status = MatchmakingStatus::waiting;
    QString matchId;
    MatchingSlots slots;
    int humansFound = 0;
    // How long the server still waits for people before bots take the empty seats.
    std::chrono::seconds waitRemaining{0};
    std::optional<qint64> lobbyEndUnix;
    // Carried as the server sent it; the fee itself is the level's.
    std::optional<qint64> entryFee;
    // The player's balance, when the server reports it.
    std::optional<qint64> coins;
    // Why the queue turned the player away, read from the server's words.
    std::set<ServerRefusal> refusals;
    // The match has left its lobby.
    bool isPlaying = false;

    // A status that the client does not know counts as waiting. Throws JsonError for a key of the wrong type: such a
    // reply is malformed as a whole.
    static MatchmakingQueueResult fromJson(const Json& reply);

    bool isMatched() const { return status == MatchmakingStatus::matched && !matchId.isEmpty(); }
    bool isReady() const { return status == MatchmakingStatus::ready && !matchId.isEmpty(); }
    bool isReconnecting() const { return status == MatchmakingStatus::reconnecting; }
    bool isFailed() const;
    bool isLockedOut() const;
    bool isStalled() const
    {
        return status == MatchmakingStatus::stalled || refusals.contains(ServerRefusal::lobbyStalled);
    }
    bool isInsufficientCoins() const { return refusals.contains(ServerRefusal::insufficientCoins); }
};
