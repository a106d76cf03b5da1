/*
 * Turns the timeline's space-separated lines into a record by replaying them in order, so that an
 * item shown and later hidden is absent at the end.
 */
#include "driver/frame_record.h"

#include <QFile>

std::optional<Micros> FrameRecord::firstFrame() const
{
    return frames.isEmpty() ? std::nullopt : std::optional(frames.first().at);
}

FrameRecord FrameRecord::parse(const QByteArray& text)
{
    FrameRecord record;
    for (const auto& line : text.split('\n')) {
        const auto fields = line.split(' ');
        const auto& kind = fields.first();
        // Each kind checks its number of fields first, so a line cut short is skipped. An empty
        // text still splits into one empty field, which makes first() valid.
        if (kind == "frame" && fields.size() >= 3)
            record.frames.append({Micros(fields[1].toLongLong()), Micros(fields[2].toLongLong())});
        else if (kind == "renderer" && fields.size() >= 2 && record.renderer.isEmpty())
            record.renderer = QString::fromUtf8(fields[1]);
        else if (kind == "shown" && fields.size() >= 3)
            record.shownSince.insert(QString::fromUtf8(fields[1]), Micros(fields[2].toLongLong()));
        else if (kind == "hidden" && fields.size() >= 2)
            record.shownSince.remove(QString::fromUtf8(fields[1]));
    }
    return record;
}

FrameRecord FrameRecord::read(const QString& path)
{
    QFile file(path);
    return parse(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}
