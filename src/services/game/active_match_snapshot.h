// What this device knows of the match that the player is in: enough to open its screen again.
#pragma once

#include "core/data/json.h"
#include "hokm/hokm_game_session.h"

enum class ActiveMatchMode { ranked, period, exclusive };

inline constexpr auto activeMatchModeNames = enumNames<ActiveMatchMode>("ranked", "period", "exclusive");

// The rules and the look of a private table. A ranked match has the defaults.
struct PrivateTableTerms {
    // The table's number or room code.
    QString tableNumber;
    int maxPlayers = 4;
    int handCount = 5;
    bool isHost = false;
    // "free" or "table1" to "table10"; empty when the table names none of them.
    QString tableStyleId;
    int entryCoins = 0;
    int prizeCoins = 0;
    int minLevel = 1;
    bool allowsHitting = true;
    bool isPrivate = false;

    // The record and the server use the same keys, but for the style's. Throws JsonError.
    static PrivateTableTerms fromJson(const Json& json, const QString& styleKey);
    bool operator==(const PrivateTableTerms&) const = default;
};

struct ActiveMatchSnapshot {
    ActiveMatchMode mode = ActiveMatchMode::ranked;
    QString matchId;
    GameplayLevelId levelId = GameplayLevelId::beginner;
    MatchingSlots matchedSlots;
    qint64 savedAtMs = 0;
    PrivateTableTerms table;

    // Nothing for a text that is no usable record.
    static std::optional<ActiveMatchSnapshot> fromJsonString(const QString& text);
    QJsonObject toJson() const;

    bool isExpired() const;
    HokmGameSession toHokmSession() const;

    bool operator==(const ActiveMatchSnapshot&) const = default;
};
