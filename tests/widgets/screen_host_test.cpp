#include "core/async/frames.h"
#include "rig/view_rig.h"
#include "services/navigation/navigator.h"
#include "services/navigation/screen_stack.h"

// With a window that draws, a page that is opened is built over the frames that follow, and comes in only once built.
class PageBuilding : public testing::Test {
protected:
    PageBuilding()
    {
        rig.startSignedIn();
        Frames::attachDisplay([] {});
    }

    ~PageBuilding() override { Frames::attachDisplay(nullptr); }

    // A frame as a window would draw it, at once, so that no time passes while the page is built.
    static void drawFrame()
    {
        Frames::presented();
        QCoreApplication::processEvents();
    }

    void drawFramesUntil(const std::function<bool()>& condition)
    {
        for (int frame = 0; frame < 1000 && !condition(); ++frame)
            drawFrame();
    }

    // The frame that the host put the page in says when the page is built.
    bool isBuilt(const QString& page)
    {
        for (QQuickItem* item = rig.find(page); item; item = item->parentItem()) {
            if (const auto built = item->property("built"); built.isValid())
                return built.toBool();
        }
        return false;
    }

    ViewRig rig;
};

TEST_F(PageBuilding, ThePageComesInWholeAndTheOneUnderItGoesOnlyThen)
{
    Navigator::openRootSection(Routes::settings);
    EXPECT_FALSE(isBuilt("settings"));
    drawFramesUntil([&] { return isBuilt("settings"); });
    ASSERT_TRUE(isBuilt("settings"));
    EXPECT_TRUE(rig.find("home"));

    rig.settle();
    EXPECT_EQ(rig.item("settings").mapToScene({}), QPointF());
    EXPECT_FALSE(rig.find("home"));
}

TEST_F(PageBuilding, APageClosedBeforeItIsBuiltLeavesNothingBehind)
{
    Navigator::openRootSection(Routes::settings);
    drawFrame();
    ScreenStack::instance().back();
    rig.settle();
    for (int frame = 0; frame < 100; ++frame)
        drawFrame();
    EXPECT_FALSE(rig.find("settings"));
    EXPECT_TRUE(rig.find("home"));
}
