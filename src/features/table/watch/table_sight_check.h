// Whether a frame drew the table that the state holds, both ways: every card and mark drawn is one the state holds
// there, and everything the state holds is drawn. A difference is a fault only once it has lasted, since a frame may
// show what the state has just left.
#pragma once

#include "features/table/watch/table_holdings.h"

#include <QHash>

#include <chrono>

struct TableMismatch {
    // Stays the same from frame to frame while the mismatch lasts.
    QString key;
    QString kind;
    QString detail;
    // What drew it, or null for what was not drawn.
    const QObject* item = nullptr;
    // The face that no card drew, for a mismatch of that kind.
    QString missingFace;
};

namespace TableSightCheck {

QList<TableMismatch> compare(const TableHoldings& held, const TableSight& drawn);

} // namespace TableSightCheck

// The mismatches that have lasted longer than the limit, each said once while it lasts.
class LastingMismatches {
public:
    static constexpr auto limit = std::chrono::milliseconds(100);

    QList<TableMismatch> update(std::chrono::microseconds now, const QList<TableMismatch>& mismatches);
    void clear() { m_since.clear(); }

private:
    struct Since {
        std::chrono::microseconds at{};
        bool reported = false;
    };
    QHash<QString, Since> m_since;
};
