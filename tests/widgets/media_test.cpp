#include "core/net/http.h"
#include "rig/kit_page.h"
#include "support/platform_doubles.h"

#include <QFile>

namespace {

struct Media : testing::Test {
    FakeAudio& audio = installDouble<FakeAudio>();
    FakeVideoDecoder& decoder = installDouble<FakeVideoDecoder>();
    ViewRig rig;

    Media() { rig.start(); }

    QQuickItem& showPlayer(const QByteArray& properties)
    {
        showKitPage(rig,
                    R"(VideoPlayer {
            objectName: "player"; width: 200; height: 100
            property string events
            onReady: events += "ready "; onFinished: events += "finished "; onFailed: events += "failed "
            )" + properties
                        + "}");
        return rig.item("player");
    }
};

TEST_F(Media, AControlClicksEvenWhenItsActionRemovesIt)
{
    showKitPage(rig, R"(
        PressableWidget { objectName: "quiet"; x: 100; width: 50; height: 50; clickSound: false }
        Loader { id: holder; sourceComponent: PressableWidget {
            objectName: "closing"; width: 50; height: 50; onTapped: holder.active = false } })");
    rig.click("quiet");
    EXPECT_EQ(audio.effects.size(), 0);
    rig.click("closing");
    EXPECT_EQ(audio.effects.size(), 1);
}

TEST_F(Media, AFetchedVideoWaitsPlaysAndLeavesNoFile)
{
    struct Server final : HttpTransport {
        Task<HttpResponse> send(HttpRequest) override { co_return {.status = 200, .body = "clip"}; }
    };

    Http::setTransport(std::make_shared<Server>());
    decoder.frame = QImage(10, 10, QImage::Format_RGB32);
    decoder.frame.fill(Qt::red);
    auto& player = showPlayer(R"(source: "https://videos.example/1"; playing: false; muted: true)");
    EXPECT_EQ(player.property("position"), 0);
    EXPECT_TRUE(decoder.muted);

    player.setProperty("playing", true);
    rig.wait(6s);
    EXPECT_EQ(player.property("events").toString(), "ready finished ");
    EXPECT_EQ(player.property("position"), 5000);
    EXPECT_NE(rig.grab().pixelColor(10, 50), Qt::red);
    player.setProperty("fit", "Cover");
    EXPECT_EQ(rig.grab().pixelColor(10, 50), Qt::red);

    EXPECT_TRUE(QFile::exists(decoder.opened.first()));
    player.setProperty("source", "");
    rig.settle();
    EXPECT_FALSE(QFile::exists(decoder.opened.first()));
}

TEST_F(Media, AMissingOrForeignVideoFailsWithoutTheDecoder)
{
    auto& player = showPlayer(R"(source: "assets/splash_videos/0.mp4")");
    player.setProperty("source", "file:///etc/passwd");
    rig.settle();
    EXPECT_EQ(player.property("events").toString(), "failed failed ");
    EXPECT_TRUE(decoder.opened.isEmpty());
}

} // namespace
