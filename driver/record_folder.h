// The driver's one way to the scene record of a client (docs/scene-record.md), read through its reader by name: the
// last frame, every name seen, the faults; and the driver's own faults, written as the engine writes its own.
#pragma once

#include "driver/wall_clock.h"
#include "hostview/record/scene_record.h"

#include <QSet>
#include <QString>

// The first item of that name in the frame; null when there is none.
const SceneRecord::Item* findIn(const SceneRecord::Frame& frame, const QString& name);
inline bool shows(const SceneRecord::Frame& frame, const QString& name)
{
    return findIn(frame, name) != nullptr;
}

class RecordFolder {
public:
    explicit RecordFolder(QString folder);

    const QString& folder() const { return m_folder; }
    // The environment that makes the engine write here.
    static QString variable() { return "HOKM_WATCH"; }

    // Empty before the first frame. A record that breaks its schema stops the run: DriverError.
    SceneRecord::Frame latest() const;
    QSet<QString> everSeen() const;
    QList<SceneRecord::Fault> faults() const;
    // So that a client started again begins with no stale frame.
    void forgetLatest() const;

    // `player` names whose client it watched, if any; `picture` is empty for none.
    void addFault(const QString& detail, const QString& player, const QString& picture) const;

    // A fault on one line, for a person: its time, kind and item or player, what is amiss, and its picture. A lateness
    // that could not be judged reads "could not judge" where a fault reads "fault".
    static QString readable(const SceneRecord::Fault& fault);

private:
    QString m_folder;
};
