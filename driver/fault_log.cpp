#include "driver/fault_log.h"

#include <QFile>

FaultLog::FaultLog(QString folder)
    : m_folder(std::move(folder))
{
}

void FaultLog::follow(const QString& recordFolder)
{
    if (!m_records.contains(recordFolder))
        m_records.append(recordFolder);
}

void FaultLog::add(const QString& who, const QString& what, const QString& picture)
{
    const auto whose = who.isEmpty() ? QString() : '[' + who + "] ";
    m_own.append(QString("fault %1 driver %2%3 | %4")
                     .arg(wallNow().count())
                     .arg(whose, what, picture.isEmpty() ? "-" : picture));
    say(who.isEmpty() ? "FAULT: " + what : "FAULT (" + who + "): " + what);
    QFile file(m_folder + "/events");
    if (file.open(QIODevice::Append))
        file.write(m_own.last().toUtf8() + '\n');
}

QStringList FaultLog::lines() const
{
    QStringList lines = m_own;
    for (const auto& folder : m_records)
        for (const auto& fault : SceneRecord(folder).faults())
            lines.append(fault.line);
    return lines;
}

qsizetype FaultLog::count() const
{
    return lines().size();
}
