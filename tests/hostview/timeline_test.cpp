// The timeline of a measuring run: what the engine writes of a window, read back by name through its reader, which
// refuses whatever its schema does not allow.
#include "hostview/engine/frame_timeline.h"
#include "hostview/record/timeline_record.h"
#include "hostview/scene_window.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

using testing::HasSubstr;
using TimelineRecord::Timeline;

namespace {

// A small scene in a window of its own, its timeline watching for the names given.
class TimedScene {
public:
    // The timeline reads its file and the names, parted by commas, from the environment while it
    // attaches. Both variables are cleared at once so that they do not reach the next scene, and
    // the items are shown only afterwards.
    TimedScene(const QByteArray& items, const QByteArray& watched)
    {
        qputenv("HOKM_TIMELINE", m_scene.path("timeline").toLocal8Bit());
        qputenv("HOKM_TIMELINE_WATCH", watched);
        m_timeline = FrameTimeline::attachIfAsked(m_scene.window());
        qunsetenv("HOKM_TIMELINE");
        qunsetenv("HOKM_TIMELINE_WATCH");
        m_scene.show(items);
    }

    // Draws frame after frame for that long, in milliseconds.
    void draw(int milliseconds = 300) { m_scene.pass(milliseconds); }

    QQuickItem& item(const QString& name) const { return m_scene.item(name); }
    // Reads the file afresh at each call, so a Timeline parsed from it is a picture of that moment
    // and must be parsed again after more drawing.
    QByteArray text() const { return m_scene.read("timeline"); }

    // How many lines of that record name the item.
    int count(const QString& record, const QString& name) const
    {
        // A blank line, or one still being written, parses to an empty object, whose missing
        // members equal no name, so it adds 0.
        int found = 0;
        for (const auto& line : text().split('\n')) {
            const auto json = QJsonDocument::fromJson(line).object();
            found += json["record"] == record && json["name"] == name;
        }
        return found;
    }

private:
    SceneWindow m_scene;
    // Declared after the scene and so destroyed before the window and the folder it writes to.
    std::unique_ptr<FrameTimeline> m_timeline;
};

} // namespace

TEST(FrameTimeline, SaysWhereAClickReachesEachWatchedItemAndWritesItAgainOnlyWhenItMoves)
{
    // Three cards of a fanned row, made right to left and drawn left to right, each over the one before.
    TimedScene scene("Repeater { model: 3; Rectangle { x: 10 + (2 - index) * 15; y: 10; width: 40; height: 60;"
                     " z: 2 - index; objectName: 'card' } }\n"
                     "Rectangle { objectName: 'button'; x: 200; y: 100; width: 50; height: 20 }\n"
                     "Rectangle { objectName: 'unwatched'; width: 5; height: 5 }",
                     "card,button,never");
    scene.draw();

    // Not const, as it is replaced by a fresh parse after each change to the scene.
    auto timeline = TimelineRecord::parse(scene.text());
    EXPECT_FALSE(timeline.frames().isEmpty());
    EXPECT_FALSE(timeline.renderer().isEmpty());
    EXPECT_TRUE(timeline.showing("card"));
    // 'never' is watched but no item bears the name, and 'unwatched' is an item that nobody asked
    // for; neither may count as showing.
    EXPECT_FALSE(timeline.showing("never"));
    EXPECT_FALSE(timeline.showing("unwatched"));
    const auto cards = timeline.grips("card");
    ASSERT_EQ(cards.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The repeater's index 2 stands at x 10 with z 0, index 1 at 25 with z 1 and index 0 at 40
        // with z 2. In drawing order the cards are thus at 10, 25 and 40, the reverse of the order
        // in which they are made.
        const QRect card(10 + i * 15, 10, 40, 60);
        EXPECT_TRUE(card.contains(cards[i])) << "in drawing order, card " << i;
        // The next card starts 15 px further right and hides the rest, so only that strip can take
        // the click. The last card has nothing over it.
        if (i < 2)
            EXPECT_LT(cards[i].x(), card.x() + 15) << "not under the card drawn over it, card " << i;
    }
    // For an empty list value(0) gives the point 0, 0, which is outside the button, so missing
    // grips fail the check without a crash.
    EXPECT_TRUE(QRect(200, 100, 50, 20).contains(timeline.grips("button").value(0)));
    EXPECT_EQ(scene.count("grips", "button"), 1) << "an item at rest is not asked again";

    scene.item("button").setX(300);
    scene.draw();
    // One record more after some 300 ms of frames: the move is written once, not once a frame.
    EXPECT_EQ(scene.count("grips", "button"), 2);
    timeline = TimelineRecord::parse(scene.text());
    EXPECT_TRUE(QRect(300, 100, 50, 20).contains(timeline.grips("button").value(0)));

    scene.item("button").setVisible(false);
    scene.draw();
    timeline = TimelineRecord::parse(scene.text());
    EXPECT_FALSE(timeline.showing("button"));
    EXPECT_TRUE(timeline.grips("button").isEmpty()) << "a hidden item has nowhere to be clicked";
    // Hiding the button must leave the other names' grips as they were.
    EXPECT_EQ(timeline.grips("card").size(), 3);
}

TEST(TimelineRecord, FollowsWhatIsShownNowAsTheTimelineGrows)
{
    Timeline timeline;
    // Four whole lines and the start of a fifth, cut in the middle of the word "version". The next
    // append begins with the rest of that word, so the two must be joined before they are parsed.
    timeline.append(R"({"record":"frame","version":1,"time":100,"spent":7})"
                    "\n"
                    R"({"record":"renderer","version":1,"name":"software"})"
                    "\n"
                    R"({"record":"shown","version":1,"name":"home","time":100})"
                    "\n"
                    R"({"record":"grips","version":1,"name":"home","time":100,"grips":[{"x":4,"y":5}]})"
                    "\n"
                    R"({"record":"frame","vers)");
    EXPECT_EQ(timeline.frames().size(), 1) << "a line cut off as it is written waits for the rest";
    timeline.append(R"(ion":1,"time":200,"spent":9})"
                    "\n"
                    R"({"record":"shown","version":1,"name":"levels","time":200})"
                    "\n"
                    R"({"record":"grips","version":1,"name":"cards","time":200,"grips":[{"x":1,"y":2},{"x":3,"y":2}]})"
                    "\n"
                    R"({"record":"hidden","version":1,"name":"home","time":300})"
                    "\n"
                    R"({"record":"renderer","version":1,"name":"gpu"})"
                    "\n"
                    R"({"record":"shown","version":1,"name":"home","time":400})"
                    "\n"
                    R"({"record":"hidden","version":1,"name":"levels","time":400})"
                    "\n");

    ASSERT_EQ(timeline.frames().size(), 2);
    EXPECT_EQ(timeline.frames()[1].spent, std::chrono::microseconds(9));
    // Stays at the first frame's time although a later frame has been added.
    EXPECT_EQ(timeline.firstFrame(), std::chrono::microseconds(100));
    EXPECT_EQ(timeline.renderer(), "software") << "the renderer is the one that drew the first frame";
    EXPECT_TRUE(timeline.showing("home"));
    // Shown at 100, hidden at 300 and shown again at 400: the earlier showing must not count.
    EXPECT_EQ(timeline.shownSince("home"), std::chrono::microseconds(400)) << "since it last appeared";
    // The grips written at 100 were dropped when 'home' was hidden at 300, and showing it again
    // does not bring them back.
    EXPECT_TRUE(timeline.grips("home").isEmpty()) << "its grips went with it";
    EXPECT_EQ(timeline.grips("cards"), (QList<QPoint>{{1, 2}, {3, 2}}));
    EXPECT_FALSE(timeline.showing("levels"));
    // Without a frame there is no first time, and the result is empty rather than zero.
    EXPECT_FALSE(TimelineRecord::parse("").firstFrame());

    try {
        timeline.append("{\"record\":\"frame\",\"version\":1,\"time\":500}\n");
        ADD_FAILURE() << "a frame without its time spent";
    } catch (const TimelineRecord::Error& error) {
        // The first append ended 4 lines and the second 7, counting the one that was cut in two,
        // so 11 lines are read and this is the twelfth.
        EXPECT_THAT(error.what(), HasSubstr("line 12")) << "lines are counted across what was appended";
    }
}

TEST(TimelineRecord, RefusesWhatItsSchemaDoesNotAllow)
{
    const auto grips = [](const QByteArray& list) {
        return R"({"record":"grips","version":1,"name":"a","time":1,"grips":)" + list + "}\n";
    };
    // The list form used by the rows is accepted when it is sound, so the rows about grips are
    // refused for their own change.
    EXPECT_EQ(TimelineRecord::parse(grips(R"([{"x":1,"y":2}])")).grips("a"), (QList<QPoint>{{1, 2}}));
    const struct {
        const char* what;
        QByteArray text;
    } refused[] = {
        {"the old form of fields by position", "frame 100 7\n"},
        {"another version", R"({"record":"frame","version":2,"time":5,"spent":1})"},
        {"no version", R"({"record":"frame","time":5,"spent":1})"},
        {"a record it does not know", R"({"record":"moved","version":1,"name":"a","time":5})"},
        {"a member missing", R"({"record":"shown","version":1,"name":"a"})"},
        {"a member of the wrong type", R"({"record":"frame","version":1,"time":"5","spent":1})"},
        {"a member the schema does not know", R"({"record":"renderer","version":1,"name":"gpu","thread":"x"})"},
        {"grips that are not a list", grips(R"({"x":1,"y":2})")},
        {"a grip that is not an object", grips("[[1,2]]")},
        {"a grip without its y", grips(R"([{"x":1}])")},
        {"a grip with a member the schema does not know", grips(R"([{"x":1,"y":2,"z":3}])")},
    };
    for (const auto& [what, text] : refused) {
        const auto second = R"({"record":"frame","version":1,"time":1,"spent":1})"
                            "\n"
            + text + '\n';
        // Caught by hand because EXPECT_THROW does not look at the message. ADD_FAILURE does not
        // leave the loop, so the remaining rows are still tried.
        try {
            TimelineRecord::parse(second);
            ADD_FAILURE() << "not refused: " << what;
        } catch (const TimelineRecord::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("line 2")) << what;
        }
    }
}
