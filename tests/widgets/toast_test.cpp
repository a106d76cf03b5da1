#include "rig/view_rig.h"
#include "services/toast/app_top_toast.h"
#include "widgets/toast/toast_view_model.h"

class TopToast : public testing::Test {
protected:
    TopToast() { rig.start(); }

    ViewRig rig;
};

TEST_F(TopToast, TheLatestOneStaysForItsOwnDuration)
{
    AppTopToast::show("first", {.duration = 2s});
    rig.wait(2100ms);
    AppTopToast::show("second");
    rig.wait(4900ms);
    EXPECT_TRUE(rig.showsText("second"));
    EXPECT_FALSE(rig.showsText("first"));

    rig.wait(500ms);
    EXPECT_FALSE(rig.find("toast"));
}

TEST_F(TopToast, IsDraggedAwayAlongOneAxis)
{
    AppTopToast::show("hello");
    rig.settle();
    const auto centre = centreOf(rig.item("toast"));

    rig.drag(centre, centre + QPointF(120, 30));
    EXPECT_GT(centreOf(rig.item("toast")).x(), centre.x() + 48);
    rig.settle();
    EXPECT_FALSE(rig.find("toast"));
}

TEST_F(TopToast, TheBannerCountsDownAndStays)
{
    AppTopToast::showPersistent({.message = "soon", .countdownTarget = Clock::now().addSecs(3602)});
    EXPECT_TRUE(rig.showsText("1:00:02"));
    rig.wait(3100ms);
    EXPECT_TRUE(rig.showsText("59:59"));

    testClock().advance(2h);
    EXPECT_TRUE(rig.showsText("00:00"));
    AppTopToast::dismissPersistent();
    EXPECT_FALSE(rig.find("banner"));
}

TEST_F(TopToast, ALayerBuiltWhileOneIsUpStillEndsItOnTime)
{
    AppTopToast::show("early", {.duration = 2s});
    ToastViewModel late;
    EXPECT_TRUE(late.toast().shown);
    EXPECT_EQ(late.toast().countdown, "2");

    rig.wait(2100ms);
    EXPECT_TRUE(late.toastLeaving());
}
