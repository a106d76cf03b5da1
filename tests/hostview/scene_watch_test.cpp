/*
 * Shows small QML scenes in a real window and checks what SceneWatch makes of them, both in what
 * it tells a judge frame by frame and in the events, names and state it writes. NamingJudge takes
 * the place of a game's rules by reading item names, and WatchedScene ties window, judge and watch
 * together with a made-up amount of processor queueing. A test builds a scene, lets frames pass,
 * then reads the judge's sightings or the records, so nothing may be read before time has passed.
 * The refusals of SceneRecord are tried on hand-written lines, with no window at all.
 */
#include "hostview/engine/scene_watch.h"
#include "hostview/raster_stand_in.h"
#include "hostview/record/scene_record.h"
#include "hostview/scene_window.h"

#include <QFile>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

// A judge that knows nothing of any game: an item whose name starts with "piece" is a piece, one whose name starts with
// "mark" a mark, and a drawn mark named "markAmiss" is a fault. It keeps what the last frame showed it, and the texts
// that were covered.
class NamingJudge final : public SceneJudge {
public:
    // The prefixes are matched with case and at the start of the name, so "markAmiss" is a mark,
    // while "picture", "label" and an item with no name claim nothing.
    Claim claim(const QObject& item) override
    {
        const auto name = item.objectName();
        return name.startsWith("piece") ? Claim::piece : name.startsWith("mark") ? Claim::mark : Claim::none;
    }

    // A scene gives an item its words with `property string said`. An item without that property
    // yields an empty string, and the records test expects such a Text to keep its own text.
    QString wordsFor(const QObject& item) override { return item.property("said").toString(); }

    // Each call replaces `last` but adds to `covered`, so after a run the first tells of one frame
    // and the second of the whole run.
    QList<Fault> judge(std::chrono::microseconds, const QList<Sighting>& sightings, const QList<Cover>& covers) override
    {
        last = sightings;
        for (const auto& cover : covers)
            covered.insert(cover.text->property("text").toString() + " under " + cover.over->objectName());
        QList<Fault> faults;
        for (const auto& sighting : sightings) {
            // The name alone does not make the fault: the same item at opacity 0 must bring no
            // event, so the watch has to leave it out or report it as not drawn.
            if (sighting.drawn() && sighting.item->objectName() == "markAmiss")
                faults.append({.item = sighting.item, .kind = "amiss", .detail = "drawn while it should not be"});
        }
        return faults;
    }

    // The last frame's sighting of the item of that name.
    Sighting of(const QString& name) const
    {
        const auto found = std::ranges::find_if(last, [&](const Sighting& s) { return s.item->objectName() == name; });
        // A name that the last frame did not sight gives a default-made Sighting, so the end
        // iterator is not followed.
        return found == last.end() ? Sighting{} : *found;
    }

    // Sightings point at the scene's own items, so they may be followed only while that scene
    // stands.
    QList<Sighting> last;
    // As a set, it keeps one entry for a text and its cover however many frames report the pair.
    QSet<QString> covered;
};

// A small scene in a window of its own, watched as the client's window is, on the real clock. The machine keeps the
// program queued for a processor for the share of the time that the test sets, none unless it does, whatever this
// machine is doing besides.
class WatchedScene {
public:
    explicit WatchedScene(const QByteArray& items)
    {
        // Started before the watch is attached, because the callback handed to the watch reads
        // this clock through queuedSoFar().
        m_clock.start();
        // Registered before show(), whose QML imports Watched: without the module the component
        // would have errors and show() would throw.
        qmlRegisterType<RasterItem>("Watched", 1, 0, "RasterItem");
        // The factory gives the judge away and keeps a bare pointer to it. m_judge is null until
        // the factory has been called, and judge() may be used only after that and while the
        // judge's new owner keeps it.
        m_channels.provide<SceneJudge>([this] {
            auto judge = std::make_unique<NamingJudge>();
            m_judge = judge.get();
            return judge;
        });
        // Set just around the attaching, so that the watch takes this scene's own folder and no
        // later window in the process finds the variable still set. events(), names() and state()
        // read from the same `watch` folder.
        qputenv("HOKM_WATCH", m_scene.path("watch").toLocal8Bit());
        // In place of the machine's real figures the watch gets a single entry, under the key 1,
        // with the queued time reckoned by queuedSoFar(). The optional is filled at each call, so
        // the waits count as known.
        m_watch = SceneWatch::attachIfAsked(m_scene.window(), m_channels, [this] {
            return std::optional(ThreadWaits{.queued = {{1, queuedSoFar()}}});
        });
        qunsetenv("HOKM_WATCH");
        // Shown last, after the watch is attached. The newline ends the import line, since show()
        // puts its root Item directly after it.
        m_scene.show(items, "import Watched\n");
    }

    // Long enough, in milliseconds, for every fault to have been judged.
    void watch(int milliseconds = 600) { m_scene.pass(milliseconds); }
    // As long, with no frame drawn, as on a window where nothing moves.
    void stayStill(int milliseconds) { m_scene.pass(milliseconds, false); }

    QQuickItem& item(const QString& name) const { return m_scene.item(name); }
    // From now on, that share of the time is spent queued.
    void queueFor(double share)
    {
        // The total so far must be taken before the start and the share change, since
        // queuedSoFar() reads both. After 600 ms at 0.9 it holds 540 ms; were the share set to 0
        // first, those 540 ms would be lost and the total would run backwards.
        m_queuedBefore = queuedSoFar();
        m_shareSince = m_clock.nsecsElapsed();
        m_queuedShare = share;
    }

    QByteArray events() const { return m_scene.read("watch/events"); }
    QByteArray names() const { return m_scene.read("watch/names"); }
    QByteArray state() const { return m_scene.read("watch/state"); }
    const NamingJudge& judge() const { return *m_judge; }

private:
    // A running total, as a system's counter would give: what earlier shares brought, plus the
    // present share of the time since it was set. The clock gives nanoseconds, so 500 ms at 0.9 is
    // 500,000,000 × 0.9 / 1000 = 450,000 µs. At a share of 0 the total stands still.
    std::chrono::microseconds queuedSoFar() const
    {
        return m_queuedBefore
            + std::chrono::microseconds(qint64(m_queuedShare * (m_clock.nsecsElapsed() - m_shareSince) / 1000));
    }

    // Declared before the watch, so the window and the folder of records outlive it.
    SceneWindow m_scene;
    PlatformChannels m_channels;
    NamingJudge* m_judge = nullptr;
    QElapsedTimer m_clock;
    double m_queuedShare = 0;
    std::chrono::microseconds m_queuedBefore{};
    qint64 m_shareSince = 0;
    // Declared last and so destroyed first: its callback holds `this` and reads the clock and the
    // queue members, which must still be there while the watch is.
    std::unique_ptr<SceneWatch> m_watch;
};

} // namespace

// Each row gets a window and a folder of its own, so the events of one cannot be taken for those
// of another.
TEST(SceneWatch, NamesWhatIsOnScreenAndFaultsOnlyWhatAPlayerWouldSeeAmiss)
{
    struct Case {
        const char* what;
        QByteArray items;
        const char* fault; // empty for none
    };
    // Several rows differ from a neighbour in little more than one condition. The elided text is a
    // fault as it stands and none once its format is PlainText; a label mirrored once is a fault,
    // and mirrored twice is none, since -1 × -1 = 1.
    const Case cases[] = {
        {"a label of ours cut short", "Text { width: 40; elide: Text.ElideRight; text: 'Far too long for its box' }",
         "elided"},
        {"a player's name cut short",
         "Text { width: 40; elide: Text.ElideRight; textFormat: Text.PlainText; text: 'Far too long for its box' }",
         ""},
        {"a label that spills over its box", "Text { width: 40; text: 'Far too long for its box' }",
         "runs out of its box"},
        {"a paragraph taller than its box",
         "Text { width: 60; height: 12; wrapMode: Text.Wrap; text: 'Far too long for its box' }", "px of lines"},
        {"a label cut by a clip",
         "Item { width: 30; height: 30; clip: true; Text { text: 'Far too long for its box' } }", "clipped"},
        {"a label wholly out of sight", "Text { x: 500; text: 'Far too long for its box' }", ""},
        {"a label that a scale across turns over",
         "Text { x: 100; text: 'Backwards'; transform: Scale { origin.x: 30; xScale: -1 } }", "drawn mirrored"},
        {"a figure in a picture turned over, as of two mirrored crowns",
         "Item { x: 100; width: 40; height: 20; transform: Scale { origin.x: 20; xScale: -1 }\n"
         "RasterItem { anchors.fill: parent; current: true; property string text: '1' } }",
         "drawn mirrored"},
        {"a label turned over twice, which reads the right way round",
         "Item { x: 100; width: 60; height: 20; transform: Scale { origin.x: 30; xScale: -1 }\n"
         "Text { text: 'Forwards'; transform: Scale { origin.x: 30; xScale: -1 } } }",
         ""},
        {"a piece laid out at no size", "Item { objectName: 'piece' }", "laid out at no size"},
        {"a piece whose picture is not painted at once", "RasterItem { objectName: 'piece'; width: 20; height: 20 }",
         "undrawn-piece"},
        {"a picture of a page, which may take a little longer", "RasterItem { width: 20; height: 20 }",
         "undrawn-picture"},
        {"what the judge finds amiss", "Rectangle { objectName: 'markAmiss'; width: 20; height: 20 }",
         "drawn while it should not be"},
        {"what the judge would find amiss, out of sight",
         "Rectangle { objectName: 'markAmiss'; width: 20; height: 20; opacity: 0 }", ""},
    };
    for (const auto& [what, items, fault] : cases) {
        WatchedScene scene(items);
        scene.watch();
        // Tests the first character, which is the terminator for an empty string. A row with words
        // passes if they occur among the events, whatever else is there; a row without them
        // demands that nothing at all was written.
        if (*fault)
            EXPECT_THAT(scene.events().toStdString(), HasSubstr(fault)) << what;
        else
            EXPECT_EQ(scene.events(), "") << what;
    }
}

// Drawing order here follows z first and then the order of the items in the QML, and the checks
// rest on that order as much as on the places.
TEST(SceneWatch, TellsTheJudgeWhatIsDrawnInDrawingOrderAndWhatAPieceDrawnAfterCovers)
{
    // markUnder lies from 10 to 30 within pieceOver's 0 to 40. markBeside starts at 30 and hides
    // only a strip of pieceOver. markAcross starts at 390 in a window 400 wide, so 10 of its 40 px
    // show.
    WatchedScene scene("Rectangle { objectName: 'markUnder'; x: 10; y: 10; width: 20; height: 20 }\n"
                       "Rectangle { objectName: 'pieceOver'; width: 40; height: 40; z: 1 }\n"
                       "Rectangle { objectName: 'markBeside'; x: 30; width: 40; height: 40; z: 2 }\n"
                       "Rectangle { objectName: 'markAcross'; x: 390; width: 40; height: 40 }\n"
                       "Rectangle { objectName: 'markBeneathATurnedPiece'; x: 150; y: 150; width: 20; height: 20 }\n"
                       "Rectangle { objectName: 'pieceTurned'; x: 140; y: 140; width: 40; height: 40; rotation: 45 }\n"
                       "Rectangle { objectName: 'markInTheCornerOfATurnedBox'; x: 200; y: 200; width: 6; height: 6 }\n"
                       "Rectangle { objectName: 'pieceTurnedAgain'; x: 195; y: 195; width: 40; height: 40; rotation: "
                       "45 }\n"
                       "Item { clip: true; width: 5; height: 5; Rectangle { objectName: 'markClipped'; x: 10; width: "
                       "5; height: 5 } }");
    scene.watch(200);
    const auto& judge = scene.judge();
    QStringList order;
    for (const auto& sighting : judge.last)
        order << sighting.item->objectName();
    EXPECT_EQ(order.mid(0, 3), QStringList({"markUnder", "markAcross", "markBeneathATurnedPiece"}));
    // Declared second and third, these two still come last, as z 1 and z 2 lift them over the
    // siblings at z 0.
    EXPECT_EQ(order.mid(order.size() - 2), QStringList({"pieceOver", "markBeside"}));
    // A 40 px square turned by 45° reaches 28.3 px from its centre, counted as across plus down.
    // Round the centre at 160, 160 the mark's corners lie at 10 + 10 = 20, so the whole mark is
    // under it.
    EXPECT_TRUE(judge.of("markBeneathATurnedPiece").covered);
    // The centre is at 215, 215, and the mark's corner at 200, 200 is 15 + 15 = 30 away, past the
    // 28.3 px reach. A test by the upright box, which starts near 187, would wrongly call the mark
    // covered.
    EXPECT_FALSE(judge.of("markInTheCornerOfATurnedBox").covered) << "inside the box round it, not under it";
    EXPECT_TRUE(judge.of("markUnder").covered);
    // It is opaque and within the window, so being covered is what makes drawn() false.
    EXPECT_FALSE(judge.of("markUnder").drawn());
    EXPECT_TRUE(judge.of("pieceOver").drawn());
    EXPECT_TRUE(judge.of("markBeside").drawn()) << "only partly over the piece";
    EXPECT_TRUE(judge.of("markAcross").inSight);
    EXPECT_FALSE(judge.of("markAcross").wholly);
    // The clip ends at 5 and the mark starts at 10, so no part of it is left, though its place is
    // well inside the window.
    EXPECT_FALSE(judge.of("markClipped").inSight);
}

// A text counts as covered when the cover is claimed, paints something and is drawn later, and
// when it lies over the glyphs and not just over the text's box. The pairs that must stay out of
// the result each miss one of these.
TEST(SceneWatch, TellsTheJudgeOfEachTextThatAClaimedItemDrawnAfterItCoversInPart)
{
    WatchedScene scene("Text { x: 10; y: 10; text: 'Under a piece' }\n"
                       "Rectangle { objectName: 'pieceOver'; x: 20; y: 5; width: 20; height: 30 }\n"
                       "Rectangle { objectName: 'pieceUnder'; x: 200; y: 5; width: 20; height: 30 }\n"
                       "Text { x: 195; y: 10; text: 'Over a piece' }\n"
                       // Over the part of its box that its glyphs leave empty.
                       "Text { x: 10; y: 60; width: 200; text: 'Short' }\n"
                       "Rectangle { objectName: 'pieceBeside'; x: 150; y: 55; width: 20; height: 30 }\n"
                       "Rectangle { objectName: 'markPlate'; x: 300; y: 10; width: 80; height: 40; color: 'grey'\n"
                       "  Text { text: 'On a plate' }\n"
                       "  Rectangle { width: 10; height: 10; color: 'red' } }\n"
                       "Rectangle { objectName: 'markOverThePlate'; x: 310; y: 0; width: 10; height: 20 }\n"
                       "Text { x: 10; y: 120; text: 'Under what no judge claims' }\n"
                       "Rectangle { x: 20; y: 115; width: 20; height: 30 }\n"
                       "Text { x: 10; y: 180; text: 'Under a mark that paints nothing' }\n"
                       "Item { objectName: 'markEmpty'; x: 20; y: 175; width: 20; height: 30 }\n"
                       "Text { x: 10; y: 240; text: 'Under a faded piece' }\n"
                       "Rectangle { objectName: 'pieceFaded'; x: 20; y: 235; width: 20; height: 30; opacity: 0 }");
    scene.watch(200);
    // The sets must be equal, so a cover too many fails as well as one missing. As the judge
    // gathers covers from every frame it saw, even one reported in a single frame would show here.
    EXPECT_EQ(scene.judge().covered,
              QSet<QString>({"Under a piece under pieceOver", "On a plate under markOverThePlate"}));
}

TEST(SceneWatch, WritesRecordsThatTheirReaderReadsByName)
{
    // 'under' and 'lid' share one place and 'lid' is drawn later, so a click there does not reach
    // 'under'. 'pieceFlat' has no size and brings the one fault expected below.
    WatchedScene scene("MouseArea { objectName: 'press me'; x: 10; y: 20; width: 30; height: 40 }\n"
                       "Text { objectName: 'label'; x: 100; enabled: false; text: 'Hello there' }\n"
                       "MouseArea { objectName: 'under'; x: 200; width: 20; height: 20 }\n"
                       "MouseArea { objectName: 'lid'; x: 200; width: 20; height: 20 }\n"
                       "Item { objectName: 'pieceFlat' }\n"
                       "Item { objectName: 'wordless'; width: 5; height: 5; property string said: 'in words' }");
    scene.watch(200);

    const auto frame = SceneRecord::readState(scene.state());
    EXPECT_GT(frame.time, 0);
    // Asserted rather than expected, here and below, because first() must not be called on an
    // empty list.
    ASSERT_EQ(frame.named("press me").size(), 1);
    const auto button = frame.named("press me").first();
    // The scene's root fills the window, so an item's own x and y are also its place in the
    // window.
    EXPECT_EQ(button.area, QRect(10, 20, 30, 40));
    // The exact point is left to the watch; it need only lie on the item.
    EXPECT_TRUE(QRect(10, 20, 30, 40).contains(button.grip));
    EXPECT_TRUE(button.clickable);
    EXPECT_EQ(button.cover, std::nullopt);
    ASSERT_EQ(frame.named("label").size(), 1);
    EXPECT_EQ(frame.named("label").first().text, "Hello there");
    EXPECT_TRUE(frame.named("label").first().has("disabled"));
    ASSERT_EQ(frame.named("wordless").size(), 1);
    // The item has no text of its own: these words come from its `said` property through the
    // judge's wordsFor().
    EXPECT_EQ(frame.named("wordless").first().text, "in words");
    ASSERT_EQ(frame.named("under").size(), 1);
    // With value_or() a missing cover fails the match instead of reading an empty optional.
    EXPECT_THAT(frame.named("under").first().cover.value_or("").toStdString(), HasSubstr("lid"));

    EXPECT_THAT(SceneRecord::readNames(scene.names()), testing::IsSupersetOf({"press me", "label", "under", "lid"}));
    const auto faults = SceneRecord::readEvents(scene.events());
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults.first().kind, "undrawn-piece");
    EXPECT_THAT(faults.first().item.value_or("").toStdString(), HasSubstr("pieceFlat"));
    // A piece of no size at the origin is recorded as 0, 0, 0, 0, which is equal to a default
    // QRect.
    EXPECT_EQ(faults.first().area, QRect());
    // The picture's path is tested before it is followed, and the file must be looked for while
    // the scene, and with it the folder, still stands.
    EXPECT_TRUE(faults.first().picture && QFile::exists(*faults.first().picture));
}

// The rows are small changes to lines that the reader accepts, so a refusal can be laid to the
// change.
TEST(SceneRecord, RefusesWhatItsSchemaDoesNotAllow)
{
    const auto frame = QByteArray(R"({"record":"frame","version":2,"time":5})") + '\n';
    // Closes an item record whose first members are fixed; the caller gives the rest without a
    // leading comma, as the fixed part ends in one.
    const auto item = [](const QByteArray& members) {
        return R"({"record":"item","name":"a","x":1,"y":2,"width":3,"height":4,"gripX":2,"gripY":3,)" + members + "}\n";
    };
    const QByteArray good = R"("clickable":true,"cover":null,"flags":["dimmed"],"text":"")";
    // Shows that the unchanged lines are accepted. Without this, a reader that refused everything
    // would pass the rows below.
    EXPECT_EQ(SceneRecord::readState(frame + item(good)).items.size(), 1);
    // A frame with no items is a valid state, whereas the empty text in the first row is not.
    EXPECT_EQ(SceneRecord::readState(frame).items.size(), 0);
    const struct {
        const char* what;
        QByteArray text;
    } refused[] = {
        {"no frame", ""},
        {"another version", R"({"record":"frame","version":1,"time":5})"},
        {"no version", R"({"record":"frame","time":5})"},
        {"an item before the frame", item(good)},
        {"a member missing", frame + item(R"("clickable":true,"cover":null,"flags":[])")},
        {"a member of the wrong type", frame + item(R"("clickable":1,"cover":null,"flags":[],"text":"")")},
        {"flags that are not a list", frame + item(R"("clickable":true,"cover":null,"flags":"dimmed","text":"")")},
        {"a member the schema does not know", frame + item(good + R"(,"colour":"red")")},
        {"a line that is not JSON", frame + "name a 1 2 3 4\n"},
    };
    for (const auto& [what, text] : refused)
        EXPECT_THROW(SceneRecord::readState(text), SceneRecord::Error) << what;
    EXPECT_THROW(SceneRecord::readEvents(R"({"record":"fault","version":2,"kind":"x","detail":""})"),
                 SceneRecord::Error)
        << "a fault without its time";
    EXPECT_THROW(SceneRecord::readEvents(R"({"record":"unjudged","version":2,"time":3,"kind":"x","detail":""})"),
                 SceneRecord::Error)
        << "a lateness not judged, without the item";
    // The same kind of record as the one refused above, now with its item and place, is accepted
    // and marked as unjudged.
    EXPECT_TRUE(SceneRecord::readEvents(R"({"record":"unjudged","version":2,"time":3,"kind":"undrawn-picture",)"
                                        R"("item":"Picture","x":1,"y":2,"width":3,"height":4,"detail":"600 ms"})")
                    .first()
                    .unjudged);
    // A fault may name a player instead of an item, and its picture may be null.
    EXPECT_EQ(SceneRecord::readEvents(R"({"record":"fault","version":2,"time":3,"kind":"driver","player":"kian",)"
                                      R"("detail":"home was never shown","picture":null})")
                  .first()
                  .player,
              "kian");
    EXPECT_THROW(SceneRecord::readNames(R"({"record":"name","version":2})"), SceneRecord::Error);
}

// The flight itself is 0 by 0, but its child, centred on 50, 50, paints from 40 to 60, so the
// flight is named. 'emptyCorner' carries nothing and is left out.
TEST(SceneWatch, SeesAFlightOfNoSizeWhereWhatItCarriesIs)
{
    WatchedScene scene("Item { objectName: 'giftFlight'; x: 50; y: 50\n"
                       "Rectangle { anchors.centerIn: parent; width: 20; height: 20 } }\n"
                       "Item { objectName: 'emptyCorner'; x: 80; y: 80 }");
    scene.watch();
    EXPECT_THAT(SceneRecord::readNames(scene.names()), testing::Contains("giftFlight"));
    EXPECT_THAT(SceneRecord::readNames(scene.names()), Not(testing::Contains("emptyCorner")));
}

TEST(SceneWatch, APictureDrawnLateIsAFaultThoughNoFrameCameBetween)
{
    WatchedScene scene("RasterItem { objectName: 'picture'; width: 20; height: 20 }");
    scene.watch(100);
    // No frame is asked for during these 500 ms, so the lateness has to come from the time that
    // passed and not from a count of frames.
    scene.stayStill(500);
    scene.item("picture").setProperty("current", true);
    scene.watch(100);
    EXPECT_THAT(scene.events().toStdString(), HasSubstr("undrawn-picture"));
    EXPECT_THAT(scene.events().toStdString(), HasSubstr("drawn only after"));
}

// The same picture, held back for as long: a fault when the program's threads slept through the wait, and no fault when
// the machine kept them queued for a processor through most of it, which is said instead, whether the picture is drawn
// at last or goes undrawn.
TEST(SceneWatch, APictureHeldBackIsAFaultAndTheSameWaitQueuedForAProcessorIsNot)
{
    const struct {
        const char* what;
        double queued;
        bool drawnAtLast;
        bool unjudged;
        const char* detail;
    } cases[] = {
        {"held back by the program", 0, true, false, "meant to be seen for"},
        {"queued for a processor", 0.9, true, true, "drawn only after"},
        {"queued, and gone undrawn", 0.9, false, true, "meant to be seen for"},
    };
    for (const auto& [what, queued, drawnAtLast, unjudged, detail] : cases) {
        WatchedScene scene("RasterItem { objectName: 'picture'; width: 20; height: 20 }");
        // Set before the first frame passes, so the share holds for the whole wait: at 0.9, about
        // 450 of the 500 ms count as queued.
        scene.queueFor(queued);
        scene.watch(500);
        if (drawnAtLast)
            scene.item("picture").setProperty("current", true);
        else
            scene.item("picture").setVisible(false);
        // Lets the watch see frames after the change, so that it can close the wait and write
        // about it.
        scene.watch(100);
        const auto events = SceneRecord::readEvents(scene.events());
        // Exactly one: the wait is written either as a fault or as unjudged, not as both.
        ASSERT_EQ(events.size(), 1) << what;
        EXPECT_EQ(events.first().kind, "undrawn-picture") << what;
        EXPECT_EQ(events.first().unjudged, unjudged) << what;
        EXPECT_THAT(events.first().detail.toStdString(), HasSubstr(detail)) << what;
        // The time queued is told in each case, even where the share is 0 and the wait is a fault.
        EXPECT_THAT(events.first().detail.toStdString(), HasSubstr("queued for a processor")) << what;
    }
}

// Excused once, as the machine kept it queued, a picture is judged again the next time it is held back.
TEST(SceneWatch, APictureExcusedOnceIsStillAFaultWhenTheProgramLaterHoldsItBack)
{
    WatchedScene scene("RasterItem { objectName: 'picture'; width: 20; height: 20 }");
    scene.queueFor(0.9);
    scene.watch(500);
    scene.item("picture").setProperty("current", true);
    scene.watch(100);
    // The total queued stays near 540 ms and stops growing. The second wait must therefore be
    // measured by what was added during it; judged by the total, it would be excused again.
    scene.queueFor(0);
    scene.item("picture").setProperty("current", false);
    // The picture is still held back when the events are read, so this fault is written during the
    // wait and not at its end.
    scene.watch(500);
    const auto events = SceneRecord::readEvents(scene.events());
    ASSERT_EQ(events.size(), 2);
    EXPECT_TRUE(events[0].unjudged);
    EXPECT_FALSE(events[1].unjudged);
    EXPECT_THAT(events[1].detail.toStdString(), HasSubstr("meant to be seen for"));
}
