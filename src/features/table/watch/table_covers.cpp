#include "features/table/watch/table_covers.h"

#include <QList>

#include <algorithm>

namespace {

// By the beginnings of the names, so that one line holds for every seat.
struct Cover {
    QString text;
    QString over;
};

const QList<Cover> laidOutCovers{
    // The bubbles stand just inside the felt's edge in front of their senders, and a side's score lies on that edge,
    // drawn over them.
    {"bubble-", "scoreBadge"},
    // A side's score swells to twice its size as it counts a won hand, over the edge of the plate below it.
    {"seat", "scoreBadge"},
    // A gathered trick lands in its slot of the pile, round the count.
    {"trickCount", "flyingCard"},
};

} // namespace

bool TableCovers::laidOut(const QString& text, const QString& over)
{
    return std::ranges::any_of(
        laidOutCovers, [&](const Cover& cover) { return text.startsWith(cover.text) && over.startsWith(cover.over); });
}
