#include "core/text/bounded_int_input_formatter.h"
#include "core/text/formats.h"
#include "support/test_environment.h"

TEST(Formats, NumbersUseTheLanguagesDigits)
{
    EXPECT_EQ(formatWithThousandsSeparator(1234567, Language::en), "1,234,567");
    EXPECT_EQ(formatWithThousandsSeparator(1234567, Language::fa), "۱٬۲۳۴٬۵۶۷");
    EXPECT_EQ(formatWithThousandsSeparator(1234567, Language::tr), "1.234.567");
}

TEST(Formats, PersianDatesAreJalaliAndInTehranTime)
{
    EXPECT_EQ(formatAppDate({2024, 3, 20}, Language::fa), "۱ فروردین ۱۴۰۳");
    EXPECT_EQ(formatAppDate({2025, 3, 20}, Language::fa), "۳۰ اسفند ۱۴۰۳");
    EXPECT_EQ(formatAppDate({2025, 3, 21}, Language::fa), "۱ فروردین ۱۴۰۴");
    EXPECT_EQ(formatAppDate({2026, 12, 26}, Language::fa), "۵ دی ۱۴۰۵");
    EXPECT_EQ(formatAppDateTime({{2024, 3, 20}, {20, 45}, Qt::UTC}, Language::fa), "۲ فروردین ۱۴۰۳ — ۰۰:۱۵");
    EXPECT_EQ(formatAppDate({2024, 3, 20}, Language::en), "Mar 20, 2024");
}

TEST(Formats, RemainingTimesAreClampedAndSplitIntoUnits)
{
    EXPECT_EQ(formatRemainingDuration(-5s), "00:00:00");
    EXPECT_EQ(formatRemainingDuration(3725s), "01:02:05");
    EXPECT_EQ(formatRemainingDuration(1000h), "999:00:00");

    using SubscriptionRemainingFormatter::format;
    EXPECT_EQ(format(395 * 24h + 2h, Language::en), "Time remaining: 1 year and 1 month and 5 days and 2 hours");
    EXPECT_EQ(format(25h, Language::fa), "زمان باقی مانده : ۱ روز و ۱ ساعت");
    EXPECT_EQ(format(-400 * 24h, Language::en), "Time remaining: 0 minutes");
}

TEST(BoundedIntInputFormatter, TakesWhatCanStillEndWithinTheBounds)
{
    for (const char* text : {"", "1", "50", "5000"})
        EXPECT_TRUE((BoundedIntInputFormatter{100, 5000}.accepts(text))) << text;
    for (const char* text : {"6000", "1a", "۱۰۰", "0009", "99999999999999999999"})
        EXPECT_FALSE((BoundedIntInputFormatter{100, 5000}.accepts(text))) << text;
    EXPECT_FALSE((BoundedIntInputFormatter{500, 900}.accepts("4")));
}
