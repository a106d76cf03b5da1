// Numbers, dates and remaining times as the player reads them.
#pragma once

#include "core/async/clock.h"
#include "core/text/language.h"

QString formatWithThousandsSeparator(qint64 number, Language language = currentLanguage());
QString toPersianDigits(QString text);

// Persian dates are in the Jalali calendar and Persian times in Tehran time; other languages use the device's time.
QString formatAppDate(QDate date, Language language = currentLanguage());
QString formatAppDateTime(const QDateTime& instant, Language language = currentLanguage());
QString formatAppTime(const QDateTime& instant);
QDateTime toTehranTime(const QDateTime& instant);

// "01:02:05", from zero up to 999 hours.
QString formatRemainingDuration(Milliseconds remaining);

namespace SubscriptionRemainingFormatter {

// "Time remaining: 1 month and 5 days".
QString format(Milliseconds remaining, Language language = currentLanguage());

} // namespace SubscriptionRemainingFormatter
