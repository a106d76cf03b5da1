// The eleven looks that a private table can have, and which of them the player owns.
#pragma once

#include <QString>

#include <optional>
#include <vector>

enum class PeriodGameTableId { free, table1, table2, table3, table4, table5, table6, table7, table8, table9, table10 };

struct PeriodGameTableStyle {
    PeriodGameTableId id = PeriodGameTableId::free;

    // Its name in table requests and lobbies.
    QString serverId() const;
    // Its name in the shop and the entitlements; empty for the free table.
    QString ownershipId() const;
    QString tableAsset() const;
    QString roomBackgroundAsset() const;
    bool isOwned() const;

    bool operator==(const PeriodGameTableStyle&) const = default;
};

namespace PeriodGameTablesData {

// The free table comes first.
std::vector<PeriodGameTableStyle> all();
std::optional<PeriodGameTableStyle> byCatalogId(const QString& serverId);
std::optional<PeriodGameTableStyle> byOwnershipId(const QString& ownershipId);

} // namespace PeriodGameTablesData
