/*
 * Gathers faults by reading them back from the record folders at each call, so what an engine
 * writes after follow() is still counted. Nothing is cached here but the folders' names.
 */
#include "driver/fault_log.h"

#include "driver/wall_clock.h"

FaultLog::FaultLog(QString folder)
    : m_own(std::move(folder))
{
}

void FaultLog::follow(const QString& recordFolder)
{
    // A folder followed twice would have its faults listed and counted twice.
    if (!m_records.contains(recordFolder))
        m_records.append(recordFolder);
}

void FaultLog::add(const QString& what)
{
    m_own.addFault(what, {}, {});
    say("FAULT: " + what);
}

void FaultLog::add(const RecordFolder& record, const QString& player, const QString& what, const QString& picture)
{
    record.addFault(what, player, picture);
    say("FAULT (" + player + "): " + what);
}

QStringList FaultLog::lines() const
{
    QStringList lines;
    for (const auto& fault : m_own.faults())
        lines.append(RecordFolder::readable(fault));
    for (const auto& folder : m_records)
        for (const auto& fault : RecordFolder(folder).faults())
            if (!fault.unjudged)
                lines.append(RecordFolder::readable(fault));
    return lines;
}

// The complement of the filter in lines(): a followed record's entry lands in exactly one of the
// two lists.
QStringList FaultLog::unjudged() const
{
    QStringList lines;
    for (const auto& folder : m_records)
        for (const auto& fault : RecordFolder(folder).faults())
            if (fault.unjudged)
                lines.append(RecordFolder::readable(fault));
    return lines;
}
