// The bench's sums, on frames made up for them.
#include "driver/figures.h"
#include "driver/road_schedule.h"

#include <gtest/gtest.h>

namespace {

// With `spent` left at zero, each frame's spent time is taken from the last three digits of its
// own time: a frame at 10'016'667 gets 667 µs. A spent time of zero can therefore not be asked
// for.
QList<TimelineRecord::Frame> framesAt(std::initializer_list<qint64> times, qint64 spent = 0)
{
    QList<TimelineRecord::Frame> frames;
    for (const auto at : times)
        frames.append({Micros(at), Micros(spent ? spent : at % 1000)});
    return frames;
}

} // namespace

TEST(Figures, LongestStallInSixtiethsOfASecond)
{
    // The span runs from here to 11'500'000 µs. A frame before it sets no earlier start: in the
    // steady row 9'990'000 to 10'016'667 would be 1.6 sixtieths, but counted from the moment it is
    // 1.0. The gap of 100'002 µs in the second row makes 6.0, and 1.5 s with no frame makes 90.0.
    const Micros from(10'000'000);
    const struct {
        const char* what;
        QList<TimelineRecord::Frame> frames;
        double stall;
    } cases[] = {
        {"steady frames", framesAt({9'990'000, 10'016'667, 10'033'334, 10'050'001}), 1.0},
        {"a gap between two frames", framesAt({9'990'000, 10'016'667, 10'116'669}), 6.0},
        {"no frame at all: the whole span", framesAt({9'000'000, 12'000'000}), 90.0},
        // With no frame before the click, its first frame is as late as it is after the click, not after the epoch.
        {"no frame before the moment", framesAt({10'050'001, 10'066'668}), 3.0},
        {"frames after the span do not count", framesAt({10'016'667, 11'600'000}), 1.0},
    };
    for (const auto& [what, frames, stall] : cases)
        EXPECT_NEAR(Figures::longestStall(frames, from, 1500ms), stall, 0.01) << what;
}

// The span leaves out its start and takes in its end: from 1099 to 1100 only the frame at 1100
// counts, and from 1100 to 2000 none does. The times spent fall as the frames go on, so the answer
// must come from sorting them: of 1 to 100, the 99th is 99.
TEST(Figures, NinetyNinthPercentileOfTheFramesBetween)
{
    QList<TimelineRecord::Frame> hundred;
    for (int i = 1; i <= 100; ++i)
        hundred.append({Micros(1000 + i), Micros(101 - i)}); // spent: 100 down to 1
    hundred.append({Micros(5000), Micros(999'999)}); // after the span

    EXPECT_EQ(Figures::frameTimeP99(hundred, Micros(1000), Micros(1100)), Micros(99));
    EXPECT_EQ(Figures::frameTimeP99(hundred, Micros(1099), Micros(1100)), Micros(1)) << "one frame is its own";
    EXPECT_EQ(Figures::frameTimeP99(hundred, Micros(1100), Micros(2000)), Micros()) << "none";
}

TEST(Figures, MedianOfPrintedFigures)
{
    EXPECT_EQ(Figures::median({"1.20"}), "1.20") << "one run's figure stands as printed";
    EXPECT_EQ(Figures::median({"10", "9", "2"}), "9") << "by value, not as text";
    EXPECT_EQ(Figures::median({"0.012", "0.010", "0.030", "0.020"}), "0.016");
    EXPECT_EQ(Figures::median({"90", "110"}), "100");
    EXPECT_EQ(Figures::median({}), "");
    EXPECT_EQ(Figures::ratio(1, 3), "0.33");
}

// Threads are matched by their number and then summed by name over 10 s: pooled has 20 + 0 + 5
// wakeups, so 2.5 a second. A thread that came counts from zero, and one that went leaves no
// entry.
TEST(Figures, WakeupsASecondOfEachNameOfThread)
{
    const Figures::Threads before{{1, {"hokm", 100}}, {2, {"pooled", 10}}, {3, {"pooled", 20}}, {4, {"audio", 500}}};
    // The audio thread went; a pooled thread came.
    const Figures::Threads after{{1, {"hokm", 160}}, {2, {"pooled", 30}}, {3, {"pooled", 20}}, {5, {"pooled", 5}}};
    const auto byName = Figures::wakeupsByThread(before, after, Micros(10'000'000));
    EXPECT_EQ(byName, (QMap<QString, double>{{"hokm", 6}, {"pooled", 2.5}}));
}

// Of 720 s, ranked and friendly leave 60 s: three and both talks are too long for it, and pages
// fits exactly. Roads asked for by name keep the order of the list, not of the asking, and each
// one of that name is played.
TEST(RoadSchedule, PlaysInOrderWhileTheTimeAllows)
{
    const QList<Road> roads{
        {240s, "ranked", {}, {}, {}}, {420s, "friendly", {}, {}, {}}, {240s, "three", {}, {}, {}},
        {150s, "talk", {}, {}, {}},   {60s, "pages", {}, {}, {}},     {150s, "talk", {}, {}, {}},
    };
    auto names = [](const QList<Road>& chosen) {
        QStringList names;
        for (const auto& road : chosen)
            names << road.name;
        return names.join(' ');
    };

    EXPECT_EQ(names(scheduled(roads, 720s)), "ranked friendly pages") << "a road too long is passed over, not the rest";
    EXPECT_EQ(names(scheduled(roads, 660s)), "ranked friendly") << "a road that takes all that is left is played";
    EXPECT_EQ(names(scheduled(roads, 100s)), "pages");
    EXPECT_EQ(names(scheduled(roads, 0s, {"talk", "three"})), "three talk talk") << "named roads, whatever the time";
}
