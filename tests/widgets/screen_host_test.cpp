#include "core/async/frames.h"
#include "rig/view_rig.h"
#include "services/navigation/navigator.h"
#include "services/navigation/screen_stack.h"
#include "widgets/paint/image_cache.h"
#include "widgets/paint/raster_item.h"

#include <QPointer>
#include <QThreadPool>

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

namespace {

std::vector<RasterItem*> picturesIn(QQuickItem& item)
{
    std::vector<RasterItem*> pictures;
    if (auto* picture = qobject_cast<RasterItem*>(&item))
        pictures.push_back(picture);
    for (QQuickItem* child : item.childItems())
        std::ranges::copy(picturesIn(*child), std::back_inserter(pictures));
    return pictures;
}

bool allCurrent(QQuickItem& item)
{
    return std::ranges::all_of(picturesIn(item),
                               [](const RasterItem* picture) { return picture->isCurrent() || !picture->isVisible(); });
}

QQuickItem& frameOf(QQuickItem& view)
{
    QQuickItem* frame = &view;
    while (!frame->property("held").isValid())
        frame = frame->parentItem();
    return *frame;
}

} // namespace

// A page covered for long lets its pictures go, and paints them again before the page over it moves off it.
TEST(CoveredPages, APageLongCoveredIsWholeAgainBeforeThePageOverItLeaves)
{
    ViewRig rig;
    rig.startSignedIn();
    QPointer home = &rig.item("home");
    ASSERT_FALSE(picturesIn(*home).empty());
    Navigator::openRootSection(Routes::settings);
    QPointer settings = &frameOf(rig.item("settings"));
    rig.wait(12s);
    // What the page painted is no longer cached, as after a match.
    for (int image = 0; image < 16; ++image)
        ImageCache::insert(QByteArray::number(image), QImage(512, 512, QImage::Format_ARGB32_Premultiplied));

    ScreenStack::instance().back();
    bool letGo = false;
    bool held = false;
    while (settings && settings->property("presence").toDouble() == 1) {
        letGo |= !allCurrent(*home);
        held |= settings->property("held").toBool();
        // Each frame's pictures are painted by the next.
        QThreadPool::globalInstance()->waitForDone();
        rig.wait(Frames::interval);
    }
    EXPECT_TRUE(letGo);
    EXPECT_TRUE(held);
    EXPECT_TRUE(allCurrent(*home));
    rig.settle();
    EXPECT_FALSE(rig.find("settings"));
}
