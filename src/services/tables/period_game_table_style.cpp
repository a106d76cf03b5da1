#include "services/tables/period_game_table_style.h"

#include "services/shop/shop_entitlements_service.h"

namespace {

QString nameOf(PeriodGameTableId id, const QString& free, const QString& numbered)
{
    return id == PeriodGameTableId::free ? free : numbered + QString::number(static_cast<int>(id));
}

std::optional<PeriodGameTableStyle> findBy(QString (PeriodGameTableStyle::*name)() const, const QString& value)
{
    const auto styles = PeriodGameTablesData::all();
    const auto found = std::ranges::find(styles, value, name);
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

QString PeriodGameTableStyle::roomBackgroundAsset() const
{
    return "assets/images/tables/table_bg/table_desktop_bg_" + nameOf(id, "free", {}) + ".jpg";
}

bool PeriodGameTableStyle::isOwned() const
{
    return id == PeriodGameTableId::free || GameTableSubscriptionService::isActive(ownershipId());
}

std::vector<PeriodGameTableStyle> PeriodGameTablesData::all()
{
    std::vector<PeriodGameTableStyle> styles;
    for (int index = 0; index <= static_cast<int>(PeriodGameTableId::table10); ++index)
        styles.push_back({static_cast<PeriodGameTableId>(index)});
    return styles;
}

std::optional<PeriodGameTableStyle> PeriodGameTablesData::byCatalogId(const QString& serverId)
{
    return findBy(&PeriodGameTableStyle::serverId, serverId == "green" ? "free" : serverId);
}

std::optional<PeriodGameTableStyle> PeriodGameTablesData::byOwnershipId(const QString& ownershipId)
{
    return findBy(&PeriodGameTableStyle::ownershipId, ownershipId);
}
