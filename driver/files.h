// The few file verbs that the driver's parts share.
#pragma once

#include <QByteArray>
#include <QString>

// The whole file; empty when it cannot be read, as a record not written yet.
QByteArray contents(const QString& path);
// A new folder of its own from a mkdtemp pattern. Throws DriverError.
QString madeFolder(const QString& pattern);
