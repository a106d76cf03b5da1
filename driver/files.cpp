/*
 * Reads whole files and makes uniquely named folders.
 */
#include "driver/files.h"

#include "driver/driver_error.h"

#include <QFile>

#include <cstdlib>

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString madeFolder(const QString& pattern)
{
    // A copy that can be written to, as mkdtemp puts the chosen name into it.
    QByteArray path = pattern.toLocal8Bit();
    if (!mkdtemp(path.data()))
        throw DriverError("cannot make " + pattern);
    return QString::fromLocal8Bit(path);
}
