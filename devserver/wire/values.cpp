/*
 * Forms ids from a caller's generator, and whole seconds from the clock.
 */
#include "devserver/wire/values.h"

#include "core/async/clock.h"

#include <QRandomGenerator>
#include <QUuid>

namespace devserver {

QString newUuid(QRandomGenerator& random)
{
    // A name-based UUID: equal generator states give equal ids.
    return QUuid::createUuidV5(QUuid(), QByteArray::number(random.generate64())).toString(QUuid::WithoutBraces);
}

QString isoTime(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODate);
}

qint64 unixNow()
{
    return Clock::now().toSecsSinceEpoch();
}

qint64 secondsUntil(const QDateTime& time)
{
    // With 1.2 seconds left this gives 2, for a past time 0.
    return std::max(std::chrono::ceil<std::chrono::seconds>(timeBetween(Clock::now(), time)), 0s).count();
}

} // namespace devserver
