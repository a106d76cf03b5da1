// The timeline that the engine writes under HOKM_TIMELINE for a measuring run (docs/scene-record.md), read by name and
// checked against its schema: each frame with the interface thread's processor time that it took, the renderer that
// drew the first, when each watched item was last shown, and where a click reaches each item of a watched name.
#pragma once

#include "hostview/record/record_lines.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>

#include <chrono>
#include <optional>

namespace TimelineRecord {

// The version that this reader knows; a line of another is refused, not guessed at.
inline constexpr int version = 1;

using Error = RecordError;

struct Frame {
    std::chrono::microseconds at{}; // since the epoch, on the wall clock
    std::chrono::microseconds spent{}; // of the interface thread since the frame before
};

// What the timeline has said so far. The writer appends to it while it is read, so it is read a piece at a time: a
// line is taken once it is whole.
class Timeline {
public:
    // Takes what was appended since the last call. A line that breaks the schema throws Error, naming its number, and
    // leaves what was read before it.
    void append(const QByteArray& text);

    const QList<Frame>& frames() const { return m_frames; }
    std::optional<std::chrono::microseconds> firstFrame() const;
    // The renderer that drew the first frame; empty before it.
    const QString& renderer() const { return m_renderer; }

    bool showing(const QString& name) const { return m_shownSince.contains(name); }
    // The frame on which an item of that name that is shown now appeared.
    std::optional<std::chrono::microseconds> shownSince(const QString& name) const;
    // Where a click reaches each item of that name that is shown now, in drawing order; empty when none is.
    QList<QPoint> grips(const QString& name) const { return m_grips.value(name); }

private:
    void take(const RecordLines::Line& line);

    QByteArray m_unfinished;
    int m_lines = 0;
    QList<Frame> m_frames;
    QString m_renderer;
    QHash<QString, std::chrono::microseconds> m_shownSince;
    QHash<QString, QList<QPoint>> m_grips;
};

// The whole of a timeline's text.
Timeline parse(const QByteArray& text);

} // namespace TimelineRecord
