/*
 * Checks the text that players read: numbers, dates and durations by language, nouns after a
 * count, typed integers, and text from outside. Most tests compare a result with a literal.
 * Outside text goes through OutsideText::shown, which cuts it, drops direction controls and limits
 * the marks on a letter; the last test then passes that result to inSentence. It judges the
 * outcome by glyph positions, through seenLeftToRight, because the order of characters in memory
 * does not tell what is seen.
 */
#include "core/text/bounded_int_input_formatter.h"
#include "core/text/counted_text.h"
#include "core/text/formats.h"
#include "core/text/outside_text.h"
#include "support/test_environment.h"
#include "support/thread_timer.h"

#include <QTextLayout>

namespace {

// What a player sees of a line, read from left to right: each character at the place where its glyph is drawn, without
// the controls, which draw nothing.
QString seenLeftToRight(const QString& line)
{
    QTextLayout layout(line);
    layout.beginLayout();
    // Only one line is created, so it must be wide enough to hold the whole text; characters that
    // wrapped would have no glyphs here and would be missing from the result.
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    std::vector<std::pair<qreal, int>> placed;
    for (int at = 0; at < line.size(); ++at) {
        const auto runs = layout.glyphRuns(at, 1);
        if (line[at].category() != QChar::Other_Format && !runs.isEmpty() && !runs.first().positions().isEmpty())
            placed.emplace_back(runs.first().positions().first().x(), at);
    }
    // Pairs sort by x first and by index second, so characters drawn at the same x keep their
    // order in the text.
    std::ranges::sort(placed);
    QString seen;
    for (const auto& [x, at] : placed)
        seen += line[at];
    return seen;
}

} // namespace

TEST(Formats, NumbersUseTheLanguagesDigits)
{
    EXPECT_EQ(formatWithThousandsSeparator(1234567, Language::en), "1,234,567");
    EXPECT_EQ(formatWithThousandsSeparator(1234567, Language::fa), "۱٬۲۳۴٬۵۶۷");
    EXPECT_EQ(formatWithThousandsSeparator(1234567, Language::tr), "1.234.567");
}

TEST(Formats, PersianDatesAreJalaliAndInTehranTime)
{
    EXPECT_EQ(formatAppDate({2024, 3, 20}, Language::fa), "۱ فروردین ۱۴۰۳");
    // The Jalali year 1403 is a leap year, so Esfand has a 30th day and the new year starts on 21
    // March 2025, not on the 20th.
    EXPECT_EQ(formatAppDate({2025, 3, 20}, Language::fa), "۳۰ اسفند ۱۴۰۳");
    EXPECT_EQ(formatAppDate({2025, 3, 21}, Language::fa), "۱ فروردین ۱۴۰۴");
    EXPECT_EQ(formatAppDate({2026, 12, 26}, Language::fa), "۵ دی ۱۴۰۵");
    // Tehran is 3:30 ahead of UTC: 20:45 becomes 00:15 of the next day, so the date moves on to 2
    // Farvardin as well.
    EXPECT_EQ(formatAppDateTime({{2024, 3, 20}, {20, 45}, Qt::UTC}, Language::fa), "۲ فروردین ۱۴۰۳ — ۰۰:۱۵");
    EXPECT_EQ(formatAppDate({2024, 3, 20}, Language::en), "Mar 20, 2024");
}

TEST(Formats, RemainingTimesAreClampedAndSplitIntoUnits)
{
    EXPECT_EQ(formatRemainingDuration(-5s), "00:00:00");
    EXPECT_EQ(formatRemainingDuration(3725s), "01:02:05");
    // Beyond 999 hours the whole duration is clamped, minutes and seconds included, which gives
    // 999:00:00 and not 999:59:59.
    EXPECT_EQ(formatRemainingDuration(1000h), "999:00:00");

    using SubscriptionRemainingFormatter::format;
    // A month counts as 30 days and a year as 360: 395 days are 360 + 30 + 5. Units that are zero,
    // here the minutes, are left out.
    EXPECT_EQ(format(395 * 24h + 2h, Language::en), "Time remaining: 1 year and 1 month and 5 days and 2 hours");
    EXPECT_EQ(format(25h, Language::fa), "زمان باقی مانده : ۱ روز و ۱ ساعت");
    EXPECT_EQ(format(-400 * 24h, Language::en), "Time remaining: 0 minutes");
}

TEST(CountedText, GivesTheNounTheFormThatItTakesAfterThatNumber)
{
    constexpr CountedText hands{
        .fa = "%1 دست",
        .en = {.one = "%1 hand", .other = "%1 hands"},
        .ar = {.one = "%1 جولة", .two = "%1 جولتان", .few = "%1 جولات", .many = "%1 جولة", .other = "%1 جولة"},
        .tr = "%1 el",
    };
    // English ignores the sign, so -1 takes the singular, and looks at the whole number, so 21
    // does not. Arabic goes by the last two digits for "few": 110 ends in 10 and takes it like 3.
    // The dual is for exactly 2, so 102 does not take it.
    const struct {
        qint64 count;
        Language language;
        const char* form;
    } cases[]{
        {1, Language::en, "%1 hand"},    {0, Language::en, "%1 hands"},  {-1, Language::en, "%1 hand"},
        {21, Language::en, "%1 hands"},  {1, Language::fa, "%1 دست"},    {7, Language::tr, "%1 el"},
        {1, Language::ar, "%1 جولة"},    {2, Language::ar, "%1 جولتان"}, {3, Language::ar, "%1 جولات"},
        {110, Language::ar, "%1 جولات"}, {11, Language::ar, "%1 جولة"},  {99, Language::ar, "%1 جولة"},
        {100, Language::ar, "%1 جولة"},  {102, Language::ar, "%1 جولة"}, {0, Language::ar, "%1 جولة"},
    };
    for (const auto& [count, language, form] : cases)
        EXPECT_EQ(hands.form(count, language), form) << count << ' ' << languageCodes.nameOf(language).toStdString();
    EXPECT_EQ(SubscriptionRemainingFormatter::format(60s, Language::en), "Time remaining: 1 minute");
    EXPECT_EQ(SubscriptionRemainingFormatter::format(48h, Language::ar),
              "الوقت المتبقي: " + formatWithThousandsSeparator(2, Language::ar) + " يومان");
}

TEST(BoundedIntInputFormatter, TakesWhatCanStillEndWithinTheBounds)
{
    // A text below the minimum is accepted while more digits can still bring it into range: "1"
    // can grow to 100 and "50" to 500. The empty text must pass too, or the field could not be
    // cleared.
    for (const char* text : {"", "1", "50", "5000"})
        EXPECT_TRUE((BoundedIntInputFormatter{100, 5000}.accepts(text))) << text;
    // The last text exceeds even 64 bits, so it must be refused without overflowing into a number
    // that fits.
    for (const char* text : {"6000", "1a", "۱۰۰", "0009", "99999999999999999999"})
        EXPECT_FALSE((BoundedIntInputFormatter{100, 5000}.accepts(text))) << text;
    // No continuation of "4" lands in 500 to 900: 40 to 49 and 400 to 499 are too small, and 4000
    // is already too large.
    EXPECT_FALSE((BoundedIntInputFormatter{500, 900}.accepts("4")));
}

TEST(OutsideText, IsCutBetweenGraphemesAndCannotTurnItsDirection)
{
    // The family is one grapheme of 8 UTF-16 units, three surrogate pairs and two joiners; the
    // marked letter is one of 2 units.
    const QString family = "👨‍👩‍👧", marked = "شَ";
    struct Case {
        QString text;
        qsizetype most;
        QString shown;
    };
    // The limit counts UTF-16 units, and a grapheme that does not fit is dropped whole: 22 + 8 and
    // 23 + 2 exceed 24, while 22 + 2 just fits. The last case comes out empty because reading
    // stops before it gets past the 1000 controls to the letters.
    for (const auto& [text, most, shown] : std::vector<Case>{
             {"Ali", 24, "Ali"},
             {QString(30, 'x'), 24, QString(24, 'x')},
             {QString(22, 'x') + family, 24, QString(22, 'x')},
             {QString(23, 'x') + marked, 24, QString(23, 'x')},
             {QString(22, 'x') + marked, 24, QString(22, 'x') + marked},
             {QString(u'\u202E') + "evil", 24, "evil"},
             {QString(u'\u202B') + "a" + QChar(u'\u202C') + "b" + QChar(u'\u2066') + "c" + QChar(u'\u2069'), 24, "abc"},
             {"x" + QString(5000, QChar(0x0301)), 24, "x" + QString(OutsideText::mostMarksOnALetter, QChar(0x0301))},
             {QString(1000, QChar(u'\u202E')) + "evil", 24, ""},
         }) {
        EXPECT_EQ(OutsideText::shown(text, most), shown) << text.left(40).toStdString();
    }
    // Direction marks are letters of their own, and stay.
    EXPECT_EQ(OutsideText::shown(QString(u'\u200F') + "Ali", 24), QString(u'\u200F') + "Ali");

    ThreadTimer timer;
    // Reading this text in full each round would mean 250 million characters over the loop, so the
    // time limit holds only if the work depends on the cut.
    const QString huge(250'000, QChar(u'ب'));
    for (int round = 0; round < 1000; ++round)
        EXPECT_EQ(OutsideText::shown(huge, OutsideText::longestName).size(), OutsideText::longestName);
    EXPECT_LT(timer.elapsed(), 1000) << "the cost does not grow with the text";
}

TEST(OutsideText, PilesNoMoreThanAFewMarksOnOneLetter)
{
    const auto marks = [](qsizetype count, char16_t mark = u'\u0301') { return QString(count, QChar(mark)); };
    const QString four = marks(OutsideText::mostMarksOnALetter);
    // Each of these marks takes two UTF-16 units, so the limit has to count characters: four of
    // them stay, which is eight units.
    const QString musical = QString::fromUcs4(U"\U0001D167"); // a mark beyond the first plane
    struct Case {
        QString text;
        QString shown;
    };
    // Some expected texts spell the limit out as four marks, so they must change together with
    // mostMarksOnALetter. The count starts afresh at each letter, as "Z" and "a" show, but runs on
    // across a joiner: three marks before it leave room for one after.
    for (const auto& [text, shown] : std::vector<Case>{
             // What words carry stays: Persian with a shadda and a vowel, Vietnamese, a keycap, a family.
             {"مُحَمَّد", "مُحَمَّد"},
             {"Nguye\u0302\u0303n", "Nguye\u0302\u0303n"},
             {"1\uFE0F\u20E3", "1\uFE0F\u20E3"},
             {"👨‍👩‍👧", "👨‍👩‍👧"},
             {"Z" + marks(127), "Z" + four},
             {"Z" + marks(23) + "a" + marks(9, u'\u0651'), "Z" + four + "a" + marks(4, u'\u0651')},
             {"Z\u20DD\u20DD\u20DD\u20DD\u20DD", "Z\u20DD\u20DD\u20DD\u20DD"},
             {"Z" + musical.repeated(6), "Z" + musical.repeated(4)},
             // Joiners and direction controls between the marks do not start a new letter for them to pile on.
             {"Z" + marks(3) + "\u200D" + marks(3), "Z" + marks(3) + "\u200D\u0301"},
             {"Z" + marks(3) + "\u202E" + marks(3), "Z" + four},
         }) {
        EXPECT_EQ(OutsideText::shown(text, OutsideText::longestLine), shown) << text.left(40).toStdString();
    }
    // A name of one letter under more marks than the cut reads still shows its letter.
    EXPECT_EQ(OutsideText::shown("Z" + marks(127), OutsideText::longestName), "Z" + four);
    // Marks that embedded text keeps pile no higher either.
    EXPECT_EQ(OutsideText::bounded(QString("Z") + marks(2) + "\u202E" + marks(5), OutsideText::longestLine),
              "Z" + marks(2) + "\u202E" + marks(2));
}

TEST(OutsideText, KeepsItsOwnOrderInASentenceOfTheOtherDirection)
{
    // Names that begin or end with digits or signs, which a sentence running the other way would otherwise pull apart.
    for (const QString name : {"2 Ali", "Ali!", "Ali (2)", "۱۲ شیر", "شیر!", "علی 2 Ali", "-شیر-"}) {
        // The sentences run in both directions and put the name at the start, at the end and
        // inside brackets, since the neighbouring text affects how digits and signs are ordered.
        for (const QString sentence :
             {"حاکم %1", "%1 بازی را ترک کرد", "Hakem %1", "%1 left the game", "You are a member of union (%1)"}) {
            const auto line = sentence.arg(OutsideText::inSentence(OutsideText::shown(name, OutsideText::longestName)));
            // The name laid out alone is the reference. It must appear in the sentence as one
            // unbroken run, and controls added around it do not disturb the comparison because
            // seenLeftToRight skips them.
            EXPECT_TRUE(seenLeftToRight(line).contains(seenLeftToRight(name)))
                << line.toStdString() << " is seen as " << seenLeftToRight(line).toStdString();
        }
    }
}
