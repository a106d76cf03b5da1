#include "hostview/engine/item_grips.h"

#include <QHash>
#include <QQuickItem>

#include <algorithm>

namespace {

QPointF gripOn(const QQuickItem& item, const QList<const QQuickItem*>& over)
{
    constexpr int steps = 6;
    for (int row = 1; row < steps; ++row) {
        for (int column = 1; column < steps; ++column) {
            const QPointF local(item.width() * column / steps, item.height() * row / steps);
            const QPointF point = item.mapToScene(local);
            const bool covered = std::ranges::any_of(
                over, [&](const QQuickItem* other) { return other->contains(other->mapFromScene(point)); });
            if (!covered)
                return point;
        }
    }
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
}

} // namespace

QList<QQuickItem*> inDrawingOrder(const QQuickItem& item)
{
    auto children = item.childItems();
    // Most children are in order already, and the walk of the whole scene after every frame is spared a sort for them.
    if (std::ranges::is_sorted(children, {}, [](const QQuickItem* child) { return child->z(); }))
        return children;
    // Of equal z, the later child is drawn over the earlier.
    QHash<const QQuickItem*, qsizetype> order;
    for (qsizetype i = 0; i < children.size(); ++i)
        order.insert(children[i], i);
    std::sort(children.begin(), children.end(), [&order](const QQuickItem* a, const QQuickItem* b) {
        return a->z() != b->z() ? a->z() < b->z() : order[a] < order[b];
    });
    return children;
}

QList<QPointF> gripsOf(const QList<const QQuickItem*>& row)
{
    QList<QPointF> grips;
    grips.reserve(row.size());
    for (const auto* item : row) {
        // Those of the row drawn over it, as the later items of a fanned row.
        QList<const QQuickItem*> over;
        for (const auto* other : row)
            if (other != item && other->parentItem() == item->parentItem() && other->z() > item->z())
                over.append(other);
        grips.append(gripOn(*item, over));
    }
    return grips;
}
