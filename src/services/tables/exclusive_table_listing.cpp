#include "services/tables/exclusive_table_listing.h"

ExclusiveTableListing ExclusiveTableListing::fromServerJson(const Json& json)
{
    const auto entry = json["entry_coins"].valueOr<qint64>(0);
    return {
        .tableNumber = json["table_number"].text(),
        .tableStyle = PeriodGameTablesData::byCatalogId(json["table_id"].text()).value_or(PeriodGameTableStyle{}),
        // The Persian word for a host, in every language.
        .hostName = json["host_name"].valueOr<QString>("میزبان"),
        .entryCoins = entry,
        .prizeCoins = json["prize_coins"].valueOr(2 * entry),
        .minLevel = json["min_level"].valueOr(1),
        .handCount = json["hand_count"].valueOr(5),
        .allowsHitting = json["allows_hitting"].valueOr(true),
        .humansFound = json["humans_found"].valueOr(0),
        .maxPlayers = json["max_players"].valueOr(4),
        .isPrivate = json["is_private"].valueOr(false),
    };
}

int ExclusiveTableListing::remainingSpots() const
{
    return std::clamp(maxPlayers - humansFound, 0, std::max(maxPlayers, 0));
}

bool ExclusiveTableListing::matchesQuery(const QString& query) const
{
    const auto wanted = query.trimmed();
    // A private table is found by its whole number, as its host was told when creating it.
    if (isPrivate)
        return wanted == tableNumber;
    return wanted.isEmpty() || tableNumber.contains(wanted);
}
