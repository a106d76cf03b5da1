#include "core/text/formats.h"

#include "core/text/localized_text.h"

#include <QCalendar>

namespace {

constexpr std::chrono::seconds tehranOffset = 3h + 30min;

constexpr LocalizedText datePattern{.fa = "d MMMM yyyy", .en = "MMM d, yyyy", .ar = "d MMM yyyy", .tr = "d MMM yyyy"};

struct TimeUnit {
    Milliseconds length;
    LocalizedText name;
};

// Subscriptions are sold in months of 30 days and years of 360.
constexpr std::array<TimeUnit, 5> subscriptionUnits{{
    {std::chrono::days(360), {.fa = "سال", .en = "year", .ar = "سنة", .tr = "yıl"}},
    {std::chrono::days(30), {.fa = "ماه", .en = "month", .ar = "شهر", .tr = "ay"}},
    {24h, {.fa = "روز", .en = "day", .ar = "يوم", .tr = "gün"}},
    {1h, {.fa = "ساعت", .en = "hour", .ar = "ساعة", .tr = "saat"}},
    {1min, {.fa = "دقیقه", .en = "minute", .ar = "دقيقة", .tr = "dakika"}},
}};

constexpr LocalizedText conjunction{.fa = " و ", .en = " and ", .ar = " و ", .tr = " ve "};
constexpr LocalizedText remainingPrefix{
    .fa = "زمان باقی مانده : ",
    .en = "Time remaining: ",
    .ar = "الوقت المتبقي: ",
    .tr = "Kalan süre: ",
};

QString amountOf(qint64 count, const TimeUnit& unit, Language language)
{
    const bool takesPluralS = language == Language::en && count != 1;
    return formatWithThousandsSeparator(count, language) + ' ' + unit.name.in(language) + (takesPluralS ? "s" : "");
}

} // namespace

QString formatWithThousandsSeparator(qint64 number, Language language)
{
    return localeOf(language).toString(number);
}

QString toPersianDigits(QString text)
{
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
    const std::chrono::hh_mm_ss time(std::clamp<Milliseconds>(remaining, 0ms, 999h));
    return QString::asprintf("%02d:%02d:%02d", int(time.hours().count()), int(time.minutes().count()),
                             int(time.seconds().count()));
}

QString SubscriptionRemainingFormatter::format(Milliseconds remaining, Language language)
{
    QStringList amounts;
    for (const auto& unit : subscriptionUnits) {
        if (const auto count = remaining / unit.length; count > 0)
            amounts << amountOf(count, unit, language);
        remaining %= unit.length;
    }
    if (amounts.isEmpty())
        amounts << amountOf(0, subscriptionUnits.back(), language);
    return remainingPrefix.in(language) + amounts.join(conjunction.in(language));
}
