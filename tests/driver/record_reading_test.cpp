// What the driver reads of the engine's scene record and writes into it: the faults it finds itself, beside the
// engine's.
#include "driver/driver_error.h"
#include "driver/fault_log.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Append mode creates a missing file and keeps what is there, so a test can let a record grow
// between two readings. The file is closed on return, which puts the text where the reader can see
// it. A failed open ends only this helper, not the test that called it.
void append(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(text);
}

} // namespace

TEST(RecordFolder, KeepsTheDriversFaultsBesideTheEnginesInTheRecordsSchema)
{
    QTemporaryDir run;
    QTemporaryDir player;
    FaultLog faults(run.path());
    // Followed before anything is written there: a missing record has to count as empty rather
    // than stop the run.
    faults.follow(player.path());
    EXPECT_EQ(faults.count(), 0) << "a record not written yet holds no fault";

    append(player.path() + "/events",
           R"({"record":"fault","version":2,"time":1700000000000001,"kind":"text","item":"Label#title in home",)"
           R"("x":1,"y":2,"width":3,"height":4,"detail":"elided: \"x\"","picture":null})"
           "\n"
           R"({"record":"unjudged","version":2,"time":1700000000000002,"kind":"undrawn-picture","item":"Picture",)"
           R"("x":1,"y":2,"width":3,"height":4,"detail":"drawn only after 604 ms, 450 ms of it queued"})"
           "\n");
    // The first fault goes into the player's record, behind the engine's two lines; the second
    // belongs to no player.
    faults.add(RecordFolder(player.path()), "sohrab", "home was never shown", "/tmp/driver-1.png");
    faults.add("road ranked stopped early");

    // The fault without a player comes first although it was added last and the engine's carries
    // an older time, so the lines are not in order of time. The driver's own lines are compared by
    // their ends because their times are those of the run. A dash stands for a missing player or
    // picture.
    const auto lines = faults.lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(" driver - | road ranked stopped early | -")) << qPrintable(lines[0]);
    EXPECT_EQ(lines[1], R"(fault 1700000000000001 text Label#title in home | elided: "x" | -)");
    EXPECT_TRUE(lines[2].endsWith(" driver sohrab | home was never shown | /tmp/driver-1.png")) << qPrintable(lines[2]);
    EXPECT_EQ(faults.unjudged(),
              QStringList({"could not judge 1700000000000002 undrawn-picture Picture | drawn only after 604 ms, 450 ms "
                           "of it queued | -"}))
        << "said apart, and not counted as a fault";
    // Read back through a new reader of the folder, so this checks what was written to the record
    // itself.
    const auto own = RecordFolder(player.path()).faults().last();
    EXPECT_EQ(own.player, "sohrab");
    EXPECT_FALSE(own.item) << "a driver's fault names its player, not an item";
}

TEST(RecordFolder, StopsTheRunOnARecordThatBreaksItsSchema)
{
    QTemporaryDir folder;
    const RecordFolder record(folder.path());
    EXPECT_TRUE(record.latest().items.isEmpty()) << "no frame yet";

    append(folder.path() + "/state",
           R"({"record":"frame","version":3,"time":5})"
           "\n");
    EXPECT_THROW(record.latest(), DriverError) << "a version it does not know is refused, not guessed at";
    // The refused line stays in the file. Without this call the next reading would still have to
    // deal with it.
    record.forgetLatest();
    append(folder.path() + "/state",
           R"({"record":"frame","version":2,"time":5})"
           "\n"
           R"({"record":"item","name":"startGame","x":0,"y":0,"width":9,"height":9,)"
           R"("gripX":4,"gripY":5,"clickable":true,"cover":null,"flags":[],"text":""})"
           "\n");
    // The item line belongs to the frame line before it, and its two grip numbers become one
    // point.
    const auto frame = record.latest();
    ASSERT_TRUE(findIn(frame, "startGame"));
    EXPECT_EQ(findIn(frame, "startGame")->grip, QPoint(4, 5));
    EXPECT_FALSE(shows(frame, "home"));
}
