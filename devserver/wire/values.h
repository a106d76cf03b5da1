// How ids and times are written on the wire.
#pragma once

#include <QDateTime>

class QRandomGenerator;

namespace devserver {

QString newUuid(QRandomGenerator& random);
QString isoTime(const QDateTime& time);
qint64 unixNow();
// Rounded up, and never negative.
qint64 secondsUntil(const QDateTime& time);

} // namespace devserver
