/*
 * Turns numbers, dates and spans of time into text for a given language. Numbers and dates are
 * written by the language's locale, which also picks the digits, while Tehran clock times are
 * formatted plainly and have their digits swapped afterwards. A remaining time comes in two
 * styles: a clamped clock, or a list of units whose nouns are chosen by CountedText.
 */
#include "core/text/formats.h"

#include "core/text/counted_text.h"
#include "core/text/localized_text.h"

#include <QCalendar>

namespace {

// A fixed offset, with no daylight saving.
constexpr std::chrono::seconds tehranOffset = 3h + 30min;

constexpr LocalizedText datePattern{.fa = "d MMMM yyyy", .en = "MMM d, yyyy", .ar = "d MMM yyyy", .tr = "d MMM yyyy"};

struct TimeUnit {
    Milliseconds length;
    CountedText amount;
};

// Subscriptions are sold in months of 30 days and years of 360.
constexpr std::array<TimeUnit, 5> subscriptionUnits{{
    {std::chrono::days(360),
     {.fa = "%1 سال",
      .en = {.one = "%1 year", .other = "%1 years"},
      .ar = {.one = "%1 سنة", .two = "%1 سنتان", .few = "%1 سنوات", .many = "%1 سنة", .other = "%1 سنة"},
      .tr = "%1 yıl"}},
    {std::chrono::days(30),
     {.fa = "%1 ماه",
      .en = {.one = "%1 month", .other = "%1 months"},
      .ar = {.one = "%1 شهر", .two = "%1 شهران", .few = "%1 أشهر", .many = "%1 شهرًا", .other = "%1 شهر"},
      .tr = "%1 ay"}},
    {24h,
     {.fa = "%1 روز",
      .en = {.one = "%1 day", .other = "%1 days"},
      .ar = {.one = "%1 يوم", .two = "%1 يومان", .few = "%1 أيام", .many = "%1 يومًا", .other = "%1 يوم"},
      .tr = "%1 gün"}},
    {1h,
     {.fa = "%1 ساعت",
      .en = {.one = "%1 hour", .other = "%1 hours"},
      .ar = {.one = "%1 ساعة", .two = "%1 ساعتان", .few = "%1 ساعات", .many = "%1 ساعة", .other = "%1 ساعة"},
      .tr = "%1 saat"}},
    {1min,
     {.fa = "%1 دقیقه",
      .en = {.one = "%1 minute", .other = "%1 minutes"},
      .ar = {.one = "%1 دقيقة", .two = "%1 دقيقتان", .few = "%1 دقائق", .many = "%1 دقيقة", .other = "%1 دقيقة"},
      .tr = "%1 dakika"}},
}};

constexpr LocalizedText conjunction{.fa = " و ", .en = " and ", .ar = " و ", .tr = " ve "};
constexpr LocalizedText remainingPrefix{
    .fa = "زمان باقی مانده : ",
    .en = "Time remaining: ",
    .ar = "الوقت المتبقي: ",
    .tr = "Kalan süre: ",
};

// The same language picks both the noun's form and the digits, so a caller can ask for one other
// than the current language.
QString amountOf(qint64 count, const TimeUnit& unit, Language language)
{
    return unit.amount.form(count, language).arg(formatWithThousandsSeparator(count, language));
}

} // namespace

QString formatWithThousandsSeparator(qint64 number, Language language)
{
    return localeOf(language).toString(number);
}

QString toPersianDigits(QString text)
{
    // Only ASCII digits change, by their distance from zero: '7' becomes the Persian zero plus 7.
    // Colons, letters and digits already Persian stay.
    for (QChar& character : text) {
        if (character >= u'0' && character <= u'9')
            character = QChar(u'۰' + character.digitValue());
    }
    return text;
}

QString formatAppDate(QDate date, Language language)
{
    const QCalendar calendar(language == Language::fa ? QCalendar::System::Jalali : QCalendar::System::Gregorian);
    return localeOf(language).toString(date, datePattern.in(language), calendar);
}

QString formatAppDateTime(const QDateTime& instant, Language language)
{
    // The date is taken after the shift to Tehran, so that it agrees with the time beside it:
    // 21:00 UTC is 00:30 on the next day there.
    if (language == Language::fa)
        return formatAppDate(toTehranTime(instant).date(), language) + " — " + formatAppTime(instant);
    const auto local = instant.toLocalTime();
    return formatAppDate(local.date(), language) + ' ' + localeOf(language).toString(local.time(), u"HH:mm");
}

QString formatAppTime(const QDateTime& instant)
{
    return toPersianDigits(toTehranTime(instant).toString(u"HH:mm"));
}

QDateTime toTehranTime(const QDateTime& instant)
{
    return instant.toOffsetFromUtc(tehranOffset.count());
}

QString formatRemainingDuration(Milliseconds remaining)
{
    // A negative time shows as 00:00:00 and anything longer than 999 hours as 999:00:00. Parts of
    // a second are cut off, not rounded, so 1500 ms shows as 00:00:01.
    const std::chrono::hh_mm_ss time(std::clamp<Milliseconds>(remaining, 0ms, 999h));
    return QString::asprintf("%02d:%02d:%02d", int(time.hours().count()), int(time.minutes().count()),
                             int(time.seconds().count()));
}

QString SubscriptionRemainingFormatter::format(Milliseconds remaining, Language language)
{
    QStringList amounts;
    // Relies on the units running from longest to shortest, since each one divides only what the
    // longer ones left. 400 days give 1 year, then 1 month out of the remaining 40 days, then 10
    // days.
    for (const auto& unit : subscriptionUnits) {
        if (const auto count = remaining / unit.length; count > 0)
            amounts << amountOf(count, unit, language);
        remaining %= unit.length;
    }
    // Less than a minute, zero or a negative time leaves no amount, so the last unit, the minute,
    // is shown with 0.
    if (amounts.isEmpty())
        amounts << amountOf(0, subscriptionUnits.back(), language);
    // The conjunction stands between every two amounts, as in "1 year and 1 month and 10 days".
    return remainingPrefix.in(language) + amounts.join(conjunction.in(language));
}
