/*
 * Builds the catalogue of table looks and finds a look by its server or shop name. Names are not
 * stored but composed from the enum's value, and a lookup composes the name of each style until
 * one matches. Ownership is asked of the subscription service at each call, while the unlocked
 * flag only holds what was last filled in.
 */
#include "services/tables/period_game_table_style.h"

#include "services/shop/shop_entitlements_service.h"

namespace {

QString nameOf(PeriodGameTableId id, const QString& free, const QString& numbered)
{
    // The enum's value is the number in the name, so reordering the enum would rename tables:
    // table3 gives "table3", "game-table-3" and "table_3.png".
    return id == PeriodGameTableId::free ? free : numbered + QString::number(static_cast<int>(id));
}

std::optional<PeriodGameTableStyle> findBy(QString (PeriodGameTableStyle::*name)() const, const QString& value)
{
    const auto styles = PeriodGameTablesData::all();
    const auto found = std::ranges::find(styles, value, name);
    // An empty value must find nothing, since the free table's ownership id is empty and would
    // match it.
    return found == styles.end() || value.isEmpty() ? std::nullopt : std::optional(*found);
}

} // namespace

QString PeriodGameTableStyle::serverId() const
{
    return nameOf(id, "free", "table");
}

QString PeriodGameTableStyle::ownershipId() const
{
    return nameOf(id, {}, "game-table-");
}

QString PeriodGameTableStyle::tableAsset() const
{
    return "assets/images/tables/" + nameOf(id, "free", "table_") + ".png";
}

bool PeriodGameTableStyle::isOwned() const
{
    return PeriodGameTableAccess::isOwned(*this);
}

std::vector<PeriodGameTableStyle> PeriodGameTablesData::all()
{
    std::vector<PeriodGameTableStyle> styles;
    // The last enumerator bounds the loop; a style added after it is not listed until this
    // changes.
    for (int index = 0; index <= static_cast<int>(PeriodGameTableId::table10); ++index)
        styles.push_back(byId(static_cast<PeriodGameTableId>(index)));
    return styles;
}

PeriodGameTableStyle PeriodGameTablesData::byId(PeriodGameTableId id)
{
    return {.id = id, .unlocked = id == PeriodGameTableId::free};
}

std::optional<PeriodGameTableStyle> PeriodGameTablesData::byCatalogId(const QString& serverId)
{
    // The server id "green" is accepted as another name for the free table.
    return findBy(&PeriodGameTableStyle::serverId, serverId == "green" ? "free" : serverId);
}

std::optional<PeriodGameTableStyle> PeriodGameTablesData::byOwnershipId(const QString& ownershipId)
{
    return findBy(&PeriodGameTableStyle::ownershipId, ownershipId);
}

bool PeriodGameTableAccess::isOwned(const PeriodGameTableStyle& style)
{
    // The free table is settled first, as it has no ownership id to ask about.
    return style.id == PeriodGameTableId::free || GameTableSubscriptionService::isActive(style.ownershipId());
}

std::vector<PeriodGameTableStyle> PeriodGameTableAccess::tablesWithOwnership()
{
    auto styles = PeriodGameTablesData::all();
    for (auto& style : styles)
        style.unlocked = isOwned(style);
    return styles;
}
