/*
 * Reads one lobby message for both kinds of private table. The kind decides which key holds the
 * table's number, how strictly the status is read and whether the coin, level and rule fields are
 * read at all. The players who lost their link are gathered last.
 */
#include "services/tables/casual_lobby_snapshot.h"

#include "core/text/outside_text.h"
#include "services/matchmaking/matchmaking_repository.h"

CasualLobbySnapshot CasualLobbySnapshot::fromJson(const Json& json, CasualTableKind kind, const QString& currentNumber)
{
    const bool exclusive = kind == CasualTableKind::exclusive;
    CasualLobbySnapshot snapshot{
        .tableNumber = json[exclusive ? "table_number" : "room_code"].valueOr(currentNumber),
        .tableStyleId = json["table_id"].valueOr<QString>("free"),
        .isHost = json["is_host"].valueOr(false),
        .playerCount = json["player_count"].valueOr(4),
        .targetHands = json["target_hands"].valueOr(5),
        .slots = MatchmakingRepository::slotsFromServer(json["slots"]),
        // A friendly table's lobby takes a status of another type for not ready; an exclusive one's is read strictly.
        .ready = json["ready"].ifType<bool>() == true
            || (exclusive ? json["status"].valueOr<QString>("") : json["status"].ifType<QString>()) == "ready",
    };
    // For a friendly table these fields keep the defaults of the struct, even if the server sends
    // the keys.
    if (exclusive) {
        snapshot.entryCoins = json["entry_coins"].valueOr<qint64>(0);
        // Without a prize from the server it is twice the entry: an entry of 500 gives 1000.
        snapshot.prizeCoins = json["prize_coins"].valueOr(2 * snapshot.entryCoins);
        snapshot.minLevel = json["min_level"].valueOr(1);
        snapshot.allowsHitting = json["allows_hitting"].valueOr(true);
        snapshot.isPrivate = json["is_private"].valueOr(false);
        // An empty optional is never greater than 0, so a missing time and a time of 0 both leave
        // the field unset.
        if (const auto closeAt = json["host_offline_close_at"].optional<qint64>(); closeAt > 0)
            snapshot.hostOfflineCloseAt = QDateTime::fromSecsSinceEpoch(*closeAt);
    }
    // Name and id are taken independently. A player with only one of them lengthens only that
    // list, so the same position in both need not mean the same player.
    for (const auto& player : json["disconnected"].objects()) {
        if (const auto name = OutsideText::shown(player["name"].text(), OutsideText::longestName); !name.isEmpty())
            snapshot.disconnectedNames << name;
        if (const auto userId = player["user_id"].ifType<QString>(); userId && !userId->isEmpty())
            snapshot.disconnectedUserIds << *userId;
    }
    return snapshot;
}
