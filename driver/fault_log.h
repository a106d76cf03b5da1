// Every fault of a run in one place: those a player meets (a control that never comes, a road that stops) and those
// the engine wrote into each player's record. Each is one line with the time, what it concerns and a picture. Beside
// them, apart, the latenesses that an engine could not judge.
#pragma once

#include "driver/record_folder.h"

#include <QStringList>

class FaultLog {
public:
    // The run's own faults, of no player, are kept in that folder's events.
    explicit FaultLog(QString folder);

    // A record whose faults count as the run's.
    void follow(const QString& recordFolder);
    // A fault of the run itself.
    void add(const QString& what);
    // A fault of the player's, kept in the player's record; `picture` is empty for none.
    void add(const RecordFolder& record, const QString& player, const QString& what, const QString& picture);

    qsizetype count() const { return lines().size(); }
    // Every fault, one line each, the run's own first.
    QStringList lines() const;
    // Every lateness that the engines could not judge, as too much of the wait was the machine's: no fault.
    QStringList unjudged() const;

private:
    RecordFolder m_own;
    QStringList m_records;
};
