// The records that the engine's watch of the scene writes under HOKM_WATCH (docs/scene-record.md), read by name and
// checked against their schema, for whatever drives the real program and reads what it shows.
#pragma once

#include "hostview/record/record_lines.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace SceneRecord {

// The version that this reader knows; a record of another is refused, not guessed at.
inline constexpr int version = 2;

using Error = RecordError;

// A named item on screen.
struct Item {
    QString name;
    QRect area;
    // A point of it that a click reaches.
    QPoint grip;
    bool clickable = false;
    // What a click at the grip would reach instead, if anything.
    std::optional<QString> cover;
    QStringList flags;
    QString text;

    bool has(const QString& flag) const { return flags.contains(flag); }
};

// The last frame: its time in microseconds since the epoch, and its named items in drawing order.
struct Frame {
    qint64 time = 0;
    QList<Item> items;

    QList<Item> named(const QString& name) const;
};

struct Fault {
    qint64 time = 0;
    QString kind;
    // The engine's faults name the item and its rectangle; a driver's name the player whose eyes they are.
    std::optional<QString> item;
    std::optional<QRect> area;
    std::optional<QString> player;
    QString detail;
    std::optional<QString> picture;
    // Not a fault but a lateness that could not be judged, as too much of the wait was the machine's: said, and not
    // counted.
    bool unjudged = false;
};

Frame readState(const QByteArray& text);
QList<Fault> readEvents(const QByteArray& text);
QStringList readNames(const QByteArray& text);

} // namespace SceneRecord
