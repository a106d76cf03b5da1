// Every fault of a run in one place: those a player meets (a control that never comes, a road that stops) and those
// the engine wrote into each player's record. Each is one line with the time, what it concerns and a picture.
#pragma once

#include "driver/scene_record.h"

#include <QList>
#include <QString>

class FaultLog {
public:
    // The driver's own faults are kept beside the records.
    explicit FaultLog(QString folder);

    // A record whose faults count as the run's.
    void follow(const QString& recordFolder);
    // `who` is the player, or empty for the run itself; `picture` the file of the screen, or empty for none.
    void add(const QString& who, const QString& what, const QString& picture = {});

    qsizetype count() const;
    // Every fault, one line each, the driver's first.
    QStringList lines() const;

private:
    QString m_folder;
    QStringList m_records;
    QStringList m_own;
};
