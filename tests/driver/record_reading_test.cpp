// What the driver reads of the engine's records: the scene after a frame, its faults, and the timeline of a measured
// run.
#include "driver/frame_record.h"
#include "driver/scene_record.h"

#include <gtest/gtest.h>

TEST(SceneRecord, ReadsEachItemByItsFields)
{
    const auto frame = SceneFrame::parse("frame 1700000000123456\n"
                                         "acceptTerms 10 20 300 40 160 40 1 - checked I accept the terms\n"
                                         "handCard 700 880 90 130 720 900 1 - dimmed,disabled qh\n"
                                         "startGame 890 700 200 30 890 712 1 Rectangle#dialog_in_offer -\n"
                                         "broken 1 2 three 4 5 6 1 - - text\n"
                                         "short 1 2 3\n"
                                         "handCard 742 880 90 130 760 900 1 - - 7s\n");

    EXPECT_EQ(frame.at, Micros(1700000000123456));
    ASSERT_EQ(frame.items.size(), 4) << "a line with a malformed or missing field is no item";
    const auto& terms = frame.items[0];
    EXPECT_EQ(terms.area, QRect(10, 20, 300, 40));
    EXPECT_EQ(terms.grip, QPoint(160, 40));
    EXPECT_TRUE(terms.clickable);
    EXPECT_TRUE(terms.cover.isEmpty());
    EXPECT_TRUE(terms.has("checked"));
    EXPECT_EQ(terms.text, "I accept the terms") << "the text runs to the end of the line, spaces and all";

    EXPECT_EQ(frame.findAll("handCard").size(), 2);
    EXPECT_EQ(frame.find("handCard")->flags, QStringList({"dimmed", "disabled"}));
    EXPECT_EQ(frame.find("handCard")->text, "qh");
    EXPECT_EQ(frame.find("startGame")->cover, "Rectangle#dialog_in_offer");
    EXPECT_TRUE(frame.find("startGame")->text.isEmpty());
    EXPECT_FALSE(frame.shows("broken"));
    EXPECT_TRUE(SceneFrame::parse("").items.isEmpty());
}

TEST(SceneRecord, ReadsOnlyTheFaultLines)
{
    const auto faults = SceneRecord::parseFaults(
        "fault 1700000000000001 undrawn-card [1 2 3 4] HokmCard in hand | drawn only after 140 ms | /tmp/f-1.png\n"
        "something else\n"
        "fault 1700000000000002 text [0 0 5 5] Label | elided: \"x\" | -\n");

    ASSERT_EQ(faults.size(), 2);
    EXPECT_EQ(faults[0].at, Micros(1700000000000001));
    EXPECT_TRUE(faults[1].line.endsWith("elided: \"x\" | -"));
}

TEST(FrameRecord, FollowsWhatIsShownNow)
{
    const auto record = FrameRecord::parse("frame 100 7\n"
                                           "renderer software\n"
                                           "shown home 100\n"
                                           "frame 200 9\n"
                                           "shown levels 200\n"
                                           "hidden home 300\n"
                                           "frame 300 4\n"
                                           "renderer gpu\n"
                                           "shown home 400\n"
                                           "hidden levels 400\n"
                                           "frame 4");

    EXPECT_EQ(record.frames.size(), 3) << "a frame cut off as it was written is not counted";
    EXPECT_EQ(record.frames[1].spent, Micros(9));
    EXPECT_EQ(record.firstFrame(), Micros(100));
    EXPECT_EQ(record.renderer, "software") << "the renderer is the one that drew the first frame";
    EXPECT_TRUE(record.showing("home"));
    EXPECT_EQ(record.shownSince["home"], Micros(400)) << "since it last appeared";
    EXPECT_FALSE(record.showing("levels"));
    EXPECT_FALSE(FrameRecord::parse("").firstFrame());
}
