// The eleven looks that a private table can have, and which of them the player owns.
#pragma once

#include "core/data/enum_names.h"

#include <QString>

#include <optional>
#include <vector>

enum class PeriodGameTableId { free, table1, table2, table3, table4, table5, table6, table7, table8, table9, table10 };

inline constexpr auto periodGameTableIdNames = enumNames<PeriodGameTableId>(
    "free", "table1", "table2", "table3", "table4", "table5", "table6", "table7", "table8", "table9", "table10");

struct PeriodGameTableStyle {
    PeriodGameTableId id = PeriodGameTableId::free;
    // Whether the player may choose it, as last read; no part of which style it is.
    bool unlocked = false;

    // Its name in table requests and lobbies.
    QString serverId() const;
    // Its name in the shop and the entitlements; empty for the free table.
    QString ownershipId() const;
    QString tableAsset() const;
    bool isOwned() const;

    bool operator==(const PeriodGameTableStyle& other) const { return id == other.id; }
};

namespace PeriodGameTablesData {

// The free table comes first, and is the only one unlocked.
std::vector<PeriodGameTableStyle> all();
PeriodGameTableStyle byId(PeriodGameTableId id);
std::optional<PeriodGameTableStyle> byCatalogId(const QString& serverId);
std::optional<PeriodGameTableStyle> byOwnershipId(const QString& ownershipId);

} // namespace PeriodGameTablesData

namespace PeriodGameTableAccess {

bool isOwned(const PeriodGameTableStyle& style);
// The whole catalogue, each style unlocked when the player owns it.
std::vector<PeriodGameTableStyle> tablesWithOwnership();

} // namespace PeriodGameTableAccess
