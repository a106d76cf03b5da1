// The list of pictures to draw, each with its path, size and painter.
#pragma once

#include "draw/canvas.h"

#include <vector>

class Gallery {
public:
    using Painter = std::function<void(Canvas&)>;

    /// The painter works on a canvas of `size` units; the file has `scale` pixels for each.
    void add(QString path, QSizeF size, double scale, Painter painter);

    /// A square of `pixels`, painted from -50 to 50 in both directions.
    void addSquare(QString path, int pixels, Painter painter);

    /// Draws, on all cores, the pictures whose path contains `filter`. False when one could not be made.
    bool write(const QString& folder, const QString& filter) const;

private:
    struct Entry {
        QString path;
        QSizeF size;
        double scale;
        Painter painter;
    };

    std::vector<Entry> m_entries;
};
