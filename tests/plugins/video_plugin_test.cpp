/*
 * Opens files through the registered video plug-in with the fixture itself as the listener. The
 * callbacks only store what they are told, and the tests spin the event loop until the stored
 * state shows an outcome.
 */
#include "core/data/assets.h"
#include "core/platform/video_decoder.h"
#include "plugins/plugin_host.h"
#include "support/test_environment.h"

#include <QCoreApplication>

namespace {

struct VideoPlugin : testing::Test, VideoListener {
    PluginHost host{hostview_video_register};
    std::optional<Milliseconds> duration;
    Milliseconds furthest{};
    QList<QImage> frames;
    bool finished = false;
    bool failed = false;

    std::unique_ptr<Video> open(const QString& file) { return host.channels.find<VideoDecoder>()->open(file, *this); }

    void onReady(Milliseconds length) override { duration = length; }
    void onFrame(const QImage& frame) override { frames << frame; }
    void onPosition(Milliseconds position) override { furthest = std::max(furthest, position); }
    void onFinished() override { finished = true; }
    void onFailed() override { failed = true; }
};

TEST_F(VideoPlugin, PlaysAClipToItsEnd)
{
    const auto video = open(QCoreApplication::applicationDirPath() + "/clip.avi");
    // Waiting for failure as well ends the wait early; the next assertion then fails, because an
    // empty duration does not equal 1 s.
    ASSERT_TRUE(spinUntil([this] { return duration || failed; }));
    ASSERT_EQ(duration, 1s);

    video->setPlaying(true);
    ASSERT_TRUE(spinUntil([this] { return finished; }));
    EXPECT_FALSE(failed);
    EXPECT_GT(furthest, 0ms);
    ASSERT_GT(frames.size(), 1);
    // Differing frames show that the picture moved, not merely that frames arrived.
    EXPECT_NE(frames.first(), frames.last());
    EXPECT_EQ(frames.last().size(), QSize(854, 480));
    const auto felt = frames.last().pixelColor(260, 240);
    EXPECT_GT(felt.green(), felt.red() + 30);
}

TEST_F(VideoPlugin, FailsOnWhatIsNoVideo)
{
    for (const auto* name : {"config/backend.json", "assets/sounds/click.wav"}) {
        // Cleared for each file, or the second would pass on the failure of the first. The
        // duration is not cleared, as neither file may set it.
        failed = false;
        const auto video = open(Assets::resolve(name).value());
        EXPECT_TRUE(spinUntil([this] { return failed; })) << name;
        EXPECT_FALSE(duration) << name;
    }
}

} // namespace
