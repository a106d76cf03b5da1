// The one place that knows how the record that the engine writes under HOKM_WATCH is laid out: `state`, what is on
// screen after the last frame; `names`, every name seen at all; `events`, the faults that the engine found. Everything
// else asks for items by name.
#pragma once

#include "driver/wall_clock.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// A named item on screen.
struct SceneItem {
    QString name;
    QRect area;
    QPoint grip; // a point of it that a click reaches
    bool clickable = false;
    QString cover; // what a click at the grip would reach instead; empty when nothing covers it
    QStringList flags; // disabled, dimmed, checked
    QString text; // its text, or the card it shows

    bool has(const QString& flag) const { return flags.contains(flag); }
};

// What the scene held after one frame, in drawing order.
struct SceneFrame {
    Micros at{};
    QList<SceneItem> items;

    bool shows(const QString& name) const;
    // The first of that name; null when there is none.
    const SceneItem* find(const QString& name) const;
    QList<SceneItem> findAll(const QString& name) const;

    static SceneFrame parse(const QByteArray& text);
};

// A fault as the engine wrote it, and the line that reports it.
struct SceneFault {
    Micros at{};
    QString line;
};

class SceneRecord {
public:
    explicit SceneRecord(QString folder);

    const QString& folder() const { return m_folder; }
    // The environment that makes the engine write here.
    static QString variable() { return "HOKM_WATCH"; }

    // Empty before the first frame.
    SceneFrame latest() const;
    QSet<QString> everSeen() const;
    QList<SceneFault> faults() const;
    // So that a client started again begins with no stale frame.
    void forgetLatest() const;

    static QList<SceneFault> parseFaults(const QByteArray& text);

private:
    QString m_folder;
};
