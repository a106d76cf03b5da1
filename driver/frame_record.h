// What the engine writes under HOKM_TIMELINE for a measuring run, read: each frame with the interface thread's
// processor time that it took, the renderer that drew the first, and when each watched item was last shown.
#pragma once

#include "driver/wall_clock.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

struct FrameRecord {
    struct Frame {
        Micros at{};
        Micros spent{}; // of the interface thread since the frame before
    };

    QList<Frame> frames;
    QString renderer;
    // The frame on which each item that is shown now appeared.
    QHash<QString, Micros> shownSince;

    bool showing(const QString& name) const { return shownSince.contains(name); }
    std::optional<Micros> firstFrame() const;

    static FrameRecord parse(const QByteArray& text);
    static FrameRecord read(const QString& path);
};
