#include "features/table/watch/table_covers.h"

#include <QList>

#include <algorithm>

namespace {

// By the beginnings of the names, so that one line holds for every seat.
struct Cover {
    QString text;
    QString over;
};

const QList<Cover> laidOutCovers{};

} // namespace

bool TableCovers::laidOut(const QString& text, const QString& over)
{
    return std::ranges::any_of(
        laidOutCovers, [&](const Cover& cover) { return text.startsWith(cover.text) && over.startsWith(cover.over); });
}
