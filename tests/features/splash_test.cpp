#include "core/data/assets.h"
#include "features/splash/splash_video_schedule.h"
#include "features/splash/splash_view_model.h"
#include "rig/view_rig.h"
#include "services/navigation/navigator.h"
#include "support/platform_doubles.h"

#include <QDir>

namespace {

Task<> failingStartUp()
{
    throw std::runtime_error("no start-up");
    co_return;
}

class Splash : public testing::Test {
protected:
    void showWithVideo(Milliseconds length)
    {
        provideVideo(length);
        Navigator::replaceAll(Routes::root);
    }

    void provideVideo(Milliseconds length)
    {
        installDouble<FakeVideoDecoder>().duration = length;
        rig.start();
        rig.item("acceptTerms");

        const QFileInfo video(testDataFolder(), SplashVideoSchedule::videoPathOn(Clock::now().toLocalTime().date()));
        ASSERT_TRUE(QDir().mkpath(video.path()) && QFile(video.filePath()).open(QIODevice::WriteOnly));
        Assets::setFolder(testDataFolder());
    }

    ViewRig rig;
};

} // namespace

TEST(SplashVideoSchedule, CyclesThroughTwelveVideosOnEitherSideOfItsEpoch)
{
    EXPECT_EQ(SplashVideoSchedule::videoPathOn({2026, 6, 26}), "assets/splash_videos/1.mp4");
    EXPECT_EQ(SplashVideoSchedule::videoPathOn({2026, 6, 25}), "assets/splash_videos/12.mp4");
    EXPECT_EQ(SplashVideoSchedule::videoPathOn({2026, 7, 8}), "assets/splash_videos/1.mp4");
}

TEST_F(Splash, PlaysTheDaysVideoToItsEnd)
{
    showWithVideo(5s);
    rig.wait(2600ms);
    EXPECT_NEAR(rig.item("splashProgress").property("value").toDouble(), 0.5, 0.1);
    rig.wait(3500ms);
    EXPECT_FALSE(rig.find("splash"));
}

TEST_F(Splash, CutsALongVideoOff)
{
    showWithVideo(1min);
    rig.wait(11s);
    EXPECT_TRUE(rig.find("splash"));
    rig.wait(2s);
    EXPECT_FALSE(rig.find("splash"));
}

TEST_F(Splash, StopsTheBarWhereTheCutOffFoundItWhileTheStartUpRunsOn)
{
    provideVideo(1min);
    Navigator::replaceAll(std::make_shared<SplashViewModel>(sleepFor(20s)));
    rig.wait(13s);
    const auto cutOffAt = rig.item("splashProgress").property("value").toDouble();
    EXPECT_NEAR(cutOffAt, 0.2, 0.03);
    rig.wait(5s);
    EXPECT_TRUE(rig.find("splash"));
    EXPECT_EQ(rig.item("splashProgress").property("value").toDouble(), cutOffAt);
    rig.wait(4s);
    EXPECT_FALSE(rig.find("splash"));
}

TEST_F(Splash, WithoutAVideoGoesOnOnceABlockHasCleared)
{
    rig.server().control("access", {{"decision", "denied"}});
    rig.start();
    rig.wait(30s);
    EXPECT_TRUE(rig.showsText("VPN"));
    EXPECT_EQ(rig.item("splashProgress").property("value").toDouble(), 0);

    rig.server().control("access", {{"decision", "disabled"}});
    rig.item("acceptTerms", 10s);
}

TEST_F(Splash, GoesOnAfterAFailedStartUp)
{
    rig.start();
    Navigator::replaceAll(std::make_shared<SplashViewModel>(failingStartUp()));
    rig.wait(2s);
    EXPECT_FALSE(rig.find("splash"));
}

TEST_F(Splash, GivesWayToTheMaintenanceScreenUntilTheServerAnswers)
{
    rig.server().stop();
    rig.start();
    rig.item("maintenance");
    rig.wait(20s);

    rig.server().start();
    rig.item("acceptTerms");
}
