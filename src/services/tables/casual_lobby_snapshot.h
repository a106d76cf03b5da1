// What the server says of a private table's lobby, on every change of it.
#pragma once

#include "core/data/json.h"
#include "hokm/matching_player_slot.h"
#include "services/tables/casual_table_session.h"

struct CasualLobbySnapshot {
    QString tableNumber;
    QString tableStyleId = "free";
    bool isHost = false;
    int playerCount = 4;
    int targetHands = 5;
    qint64 entryCoins = 0;
    qint64 prizeCoins = 0;
    int minLevel = 1;
    bool allowsHitting = true;
    bool isPrivate = false;
    MatchingSlots slots;
    bool ready = false;
    QStringList disconnectedNames;
    QStringList disconnectedUserIds;
    // Exclusive tables only: when the table closes while its host is away.
    std::optional<QDateTime> hostOfflineCloseAt;

    // Keys that are missing take their defaults; the table number or code falls back to the one given. Throws JsonError
    // for a key of the wrong type.
    static CasualLobbySnapshot fromJson(const Json& json, CasualTableKind kind, const QString& currentNumber);

    bool operator==(const CasualLobbySnapshot&) const = default;
};
