// Decides which edits a number field takes, so that it can only end up within its bounds.
#pragma once

#include <QString>

struct BoundedIntInputFormatter {
    qint64 min = 0;
    qint64 max = 0;

    // A value below the minimum is taken while further digits can still bring it within the bounds.
    bool accepts(const QString& text) const;
};
