/*
 * Turns the match record into JSON and back, and checks it on the way in. `fromJsonString` parses
 * the text, lets `readSnapshot` fill gaps with defaults, and refuses a record that could not
 * reopen a match. `toJson` writes the keys that the reading side looks up, so a new field has to
 * be added to both.
 */
#include "services/game/active_match_snapshot.h"

#include "core/async/clock.h"
#include "services/game/gameplay_levels_service.h"

#include <QRegularExpression>

namespace {

constexpr Milliseconds lifetime = 30min;

QJsonValue orNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : text;
}

template <class T>
QJsonValue orNull(std::optional<T> number)
{
    return number ? QJsonValue(*number) : QJsonValue();
}

// The pattern must match the whole text: "table10" passes, while "table0", "table11" and "table1x"
// become empty.
QString knownStyle(const QString& id)
{
    static const QRegularExpression styles(QRegularExpression::anchoredPattern("free|table([1-9]|10)"));
    return styles.match(id).hasMatch() ? id : QString();
}

// An unknown role reads as an opponent, and a seat that does not say whether it was found counts
// as found.
MatchingPlayerSlot readSlot(const Json& json)
{
    return {
        .role = matchingRoleNames.parse(json["role"].text()).value_or(MatchingPlayerRole::opponent),
        .name = json["name"].text(),
        .avatarAsset = json["avatar_asset"].text(),
        .level = json["level"].optional<int>(),
        .coins = json["coins"].optional<qint64>(),
        .userId = json["user_id"].text(),
        .isVip = json["is_vip"].valueOr(false),
        .isFound = json["is_found"].valueOr(true),
        .isBot = json["is_bot"].valueOr(false),
    };
}

QJsonObject writeSlot(const MatchingPlayerSlot& slot)
{
    return {
        {"role", matchingRoleNames.nameOf(slot.role)},
        {"name", orNull(slot.name)},
        {"avatar_asset", orNull(slot.avatarAsset)},
        {"level", orNull(slot.level)},
        {"user_id", orNull(slot.userId)},
        {"coins", orNull(slot.coins)},
        {"is_vip", slot.isVip},
        {"is_found", slot.isFound},
        {"is_bot", slot.isBot},
    };
}

ActiveMatchSnapshot readSnapshot(const Json& json)
{
    // An unknown mode reads as ranked. A record without a time gets the present one, so it does
    // not count as expired on this read.
    ActiveMatchSnapshot snapshot{
        .mode = activeMatchModeNames.parse(json["mode"].text()).value_or(ActiveMatchMode::ranked),
        .matchId = json["match_id"].text(),
        .levelId = gameplayLevelNames.parse(json["level_id"].text()).value_or(GameplayLevelId::beginner),
        .savedAtMs = json["saved_at_ms"].valueOr(Clock::now().toMSecsSinceEpoch()),
        .table = PrivateTableTerms::fromJson(json, "table_style_id"),
    };
    for (const auto& slot : json["matched_slots"].items())
        snapshot.matchedSlots << readSlot(slot);
    return snapshot;
}

} // namespace

PrivateTableTerms PrivateTableTerms::fromJson(const Json& json, const QString& styleKey)
{
    // Supplies the fallbacks, so that the defaults are written down only in the struct.
    const PrivateTableTerms usual;
    return {
        .tableNumber = json["table_number"].valueOr(json["room_code"].text()),
        .maxPlayers = json["max_players"].valueOr(usual.maxPlayers),
        .handCount = json["hand_count"].valueOr(usual.handCount),
        .isHost = json["is_host"].valueOr(usual.isHost),
        .tableStyleId = knownStyle(json[styleKey].text().trimmed()),
        .entryCoins = json["entry_coins"].valueOr(usual.entryCoins),
        .prizeCoins = json["prize_coins"].valueOr(usual.prizeCoins),
        .minLevel = json["min_level"].valueOr(usual.minLevel),
        .allowsHitting = json["allows_hitting"].valueOr(usual.allowsHitting),
        .isPrivate = json["is_private"].valueOr(usual.isPrivate),
    };
}

std::optional<ActiveMatchSnapshot> ActiveMatchSnapshot::fromJsonString(const QString& text)
{
    // Text that does not parse becomes an empty value, which has no match id and is refused below.
    auto snapshot = tryRead(Json::parse(text.toUtf8()).value_or(Json()), readSnapshot);
    // Besides its id, a record needs seats or a table number. One with no seats but table number
    // "12" is usable; one with neither is not.
    if (!snapshot || snapshot->matchId.isEmpty()
        || (snapshot->matchedSlots.isEmpty() && snapshot->table.tableNumber.isEmpty()))
        return std::nullopt;
    return snapshot;
}

QJsonObject ActiveMatchSnapshot::toJson() const
{
    QJsonArray seats;
    for (const auto& slot : matchedSlots)
        seats << writeSlot(slot);
    return {
        {"mode", activeMatchModeNames.nameOf(mode)},
        {"match_id", matchId},
        {"level_id", gameplayLevelNames.nameOf(levelId)},
        {"matched_slots", seats},
        {"saved_at_ms", savedAtMs},
        {"table_number", orNull(table.tableNumber)},
        {"max_players", table.maxPlayers},
        {"hand_count", table.handCount},
        {"is_host", table.isHost},
        {"table_style_id", orNull(table.tableStyleId)},
        {"entry_coins", table.entryCoins},
        {"prize_coins", table.prizeCoins},
        {"min_level", table.minLevel},
        {"allows_hitting", table.allowsHitting},
        {"is_private", table.isPrivate},
    };
}

// The limit itself still counts as alive: a record saved at 0 is valid at 1,800,000 ms and expired
// one millisecond later. A time ahead of the clock counts as fresh.
bool ActiveMatchSnapshot::isExpired() const
{
    return savedAtMs < Clock::now().toMSecsSinceEpoch() - lifetime.count();
}

// The mode and the table terms are left behind, as the session takes only level, seats and id. The
// level is looked up at the time of the call, so it has the numbers that the server last gave.
HokmGameSession ActiveMatchSnapshot::toHokmSession() const
{
    return {.level = GameplayLevelsService::levelFor(levelId), .matchedSlots = matchedSlots, .nakamaMatchId = matchId};
}
