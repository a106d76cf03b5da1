// The round counters on the table: tricks on the piles, hands won on the rim.
#pragma once

#include <QObject>
#include <QPointF>

#include <vector>

struct TableScene;

// There is one for each side, whether it is shown or not. As with the cards, no role is named after a property that
// every item has, which a delegate could not take reliably.
struct TableBadge {
    Q_GADGET
    Q_PROPERTY(bool shown MEMBER visible)
    Q_PROPERTY(QPointF center MEMBER center)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(double scaling MEMBER scale)
    Q_PROPERTY(double glow READ glow)

public:
    bool visible = false;
    QPointF center;
    int count = 0;
    double scale = 1;

    double glow() const { return std::clamp((scale - 1) / 0.98, 0.0, 1.0); }

    bool operator==(const TableBadge&) const = default;
};

namespace TableBadges {

std::vector<TableBadge> tricks(const TableScene& scene);
// `celebration` is the progress of the hand winner's badge, which swells and counts up.
std::vector<TableBadge> scores(const TableScene& scene, std::optional<double> celebration);

} // namespace TableBadges
