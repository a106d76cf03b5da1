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

bool PeriodGameTableStyle::isOwned() const
{
    return PeriodGameTableAccess::isOwned(*this);
}

std::vector<PeriodGameTableStyle> PeriodGameTablesData::all()
{
    std::vector<PeriodGameTableStyle> styles;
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
    return findBy(&PeriodGameTableStyle::serverId, serverId == "green" ? "free" : serverId);
}

std::optional<PeriodGameTableStyle> PeriodGameTablesData::byOwnershipId(const QString& ownershipId)
{
    return findBy(&PeriodGameTableStyle::ownershipId, ownershipId);
}

bool PeriodGameTableAccess::isOwned(const PeriodGameTableStyle& style)
{
    return style.id == PeriodGameTableId::free || GameTableSubscriptionService::isActive(style.ownershipId());
}

std::vector<PeriodGameTableStyle> PeriodGameTableAccess::tablesWithOwnership()
{
    auto styles = PeriodGameTablesData::all();
    for (auto& style : styles)
        style.unlocked = isOwned(style);
    return styles;
}

PeriodTableShapeGeometry::FeltBounds PeriodTableShapeGeometry::feltBounds(QSizeF size, double heightFactor,
                                                                          double widthFactor)
{
    const QPointF centre(size.width() / 2, size.height() / 2);
    const QSizeF felt(2 * widthFactor * size.width(), 2 * heightFactor * size.height());
    return {centre, QRectF(centre - QPointF(felt.width() / 2, felt.height() / 2), felt)};
}

QPainterPath PeriodTableShapeGeometry::feltPath(const PeriodGameTableStyle&, QSizeF size)
{
    const auto box = feltBounds(size, 0.5, 0.5).felt;
    QPainterPath path;
    if (box.width() <= 0 || box.height() <= 0)
        return path;
    const double inset = 0.2 * box.width();
    const double cut = 0.088 * box.height();
    const double upper = box.top() + 2.38 * cut;
    const double lower = box.bottom() - 2.55 * cut;
    path.moveTo(box.left() + inset, box.top());
    path.lineTo(box.right() - inset, box.top());
    path.lineTo(box.right(), upper);
    path.lineTo(box.right(), lower);
    path.lineTo(box.right() - inset, box.bottom());
    path.lineTo(box.left() + inset, box.bottom());
    path.lineTo(box.left(), lower);
    path.lineTo(box.left(), upper);
    path.closeSubpath();
    return path;
}
