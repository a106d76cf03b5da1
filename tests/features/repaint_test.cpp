// What the software renderer paints anew on each frame. It repaints only what moved or changed, so a small thing that
// moves must be an item of its own: a change to one that covers the window repaints all of it on every frame.
#include "core/async/frames.h"
#include "features/table/hokm_table_view_model.h"
#include "rig/table_player.h"
#include "services/locale/locale_service.h"
#include "services/toast/app_top_toast.h"

#include <QQuickWindow>
#include <QThreadPool>
#include <QtMath>

namespace {

// Whatever renderer the other view tests draw with, these watch the one that paints only what changed. It is chosen
// before the first window is made.
struct SoftwareRenderer {
    SoftwareRenderer() { QQuickWindow::setSceneGraphBackend("software"); }
};

class Scene : SoftwareRenderer {
public:
    ViewRig rig;
    TablePlayer player{rig};
};

// What an item and all that it holds cover in the window, widened on every side.
QRegion regionOf(const QQuickItem& item, int margin)
{
    QRegion region =
        item.mapRectToScene(item.boundingRect()).toAlignedRect().adjusted(-margin, -margin, margin, margin);
    for (const QQuickItem* child : item.childItems()) {
        if (child->isVisible())
            region |= regionOf(*child, margin);
    }
    return region;
}

QRegion regionOf(Scene& scene, std::initializer_list<const char*> names, int margin)
{
    QRegion region;
    for (const char* name : names) {
        for (const QQuickItem* item : scene.rig.findAll(name))
            region |= regionOf(*item, margin);
    }
    return region;
}

double shareOf(const QRegion& region, QSize window)
{
    qint64 area = 0;
    for (const QRect& rect : region)
        area += qint64(rect.width()) * rect.height();
    return double(area) / (qint64(window.width()) * window.height());
}

QString describe(const QRegion& region, QSize window)
{
    const QRect bounds = region.boundingRect();
    return QString("%1×%2 at %3,%4 (%5 % of the window)")
        .arg(bounds.width())
        .arg(bounds.height())
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(100 * shareOf(region, window), 0, 'f', 1);
}

void sitAtTable(Scene& scene)
{
    LocaleService::setLocale(Language::en);
    scene.rig.startSignedIn();
    scene.player.openRankedTable();
}

void restAtHome(Scene& scene)
{
    LocaleService::setLocale(Language::en);
    scene.rig.startSignedIn();
    // Until the level wave has made its few turns and rests.
    scene.rig.wait(8s);
}

// A toast that has come down and counts its seconds.
void restWithToast(Scene& scene)
{
    restAtHome(scene);
    AppTopToast::show("A toast that counts down");
    scene.rig.settle();
}

// The partner's card has left the hand, whose fan closes up in that frame, and flies to the trick. The watch ends as
// it lands, before the turn passes on.
void watchPartnersCardFly(Scene& scene)
{
    sitAtTable(scene);
    ASSERT_TRUE(scene.player.playUntil([&] {
        const auto& state = scene.player.state();
        return state.phase == HokmPhase::playing && state.table.flyingPlay
            && state.table.flyingPlay->seat == HokmSeat::partner;
    }));
}

bool partnersCardHasLanded(Scene& scene)
{
    const auto& flight = scene.player.state().table.flyingPlay;
    return !flight || flight->seat != HokmSeat::partner;
}

// The toast's band across the top of the window, down to below its shadow.
QRegion toastBand(Scene& scene)
{
    const QQuickItem* toast = scene.rig.find("toast");
    if (!toast)
        return {};
    const double bottom = toast->mapRectToScene(toast->boundingRect()).bottom();
    return QRect(0, 0, scene.rig.window().width(), qCeil(bottom) + 48);
}

struct Moment {
    const char* name;
    // Brings the window to the moment.
    void (*reach)(Scene&);
    // What each frame may paint while it lasts; nothing at all where the region is empty.
    QRegion (*own)(Scene&);
    Milliseconds span;
    // The most of the window that a frame may paint, so that a thing grown to cover the window does not pass.
    double share = 0;
    // Where given, what sets it going once the window is at rest.
    void (*begin)(Scene&) = nullptr;
    // Where given, it ends within the span once this holds.
    bool (*until)(Scene&) = nullptr;
};

void PrintTo(const Moment& moment, std::ostream* out)
{
    *out << moment.name;
}

const Moment moments[] = {
    {
        .name = "HomeAtRest",
        .reach = restAtHome,
        .own = [](Scene&) { return QRegion(); },
        .span = 2s,
    },
    {
        .name = "LevelWave",
        .reach =
            [](Scene& scene) {
                LocaleService::setLocale(Language::en);
                scene.rig.startSignedIn();
                scene.rig.click("hokm_game");
                scene.rig.item("levels");
            },
        .own = [](Scene& scene) { return regionOf(scene, {"levelWave"}, 2); },
        .span = 1s,
        .share = 0.02,
    },
    {
        .name = "TurnRing",
        .reach =
            [](Scene& scene) {
                sitAtTable(scene);
                ASSERT_TRUE(scene.player.playUntilOwnTurn());
            },
        .own = [](Scene& scene) { return regionOf(scene, {"turnTimer"}, 2); },
        .span = 1500ms,
        .share = 0.02,
    },
    {
        .name = "FlyingCard",
        .reach = watchPartnersCardFly,
        // With the turn rings, one of which goes as the next comes. A card's shadow reaches some 25 pixels beyond it
        // while it is drawn larger.
        .own = [](Scene& scene) { return regionOf(scene, {"flyingCard", "trickCard", "turnTimer"}, 28); },
        .span = 10s,
        .share = 0.15,
        .until = partnersCardHasLanded,
    },
    {
        .name = "ToastComingDown",
        .reach = restAtHome,
        .own = toastBand,
        .span = 500ms,
        .share = 0.25,
        .begin = [](Scene&) { AppTopToast::show("A toast that comes down"); },
    },
    {
        .name = "ToastCountingDown",
        .reach = restWithToast,
        .own = [](Scene& scene) { return regionOf(scene, {"countdownRing", "countdownBar"}, 2); },
        .span = 2500ms,
        .share = 0.02,
    },
};

class Repaint : public testing::TestWithParam<Moment>, protected Scene {
protected:
    // Paints what reaching the moment left to paint, until a frame paints no more than the moment may. Pictures that
    // the page painted on workers come in first, however slow the machine.
    void paintUntilAtRest()
    {
        for (int frame = 0; frame < 60; ++frame) {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
            if ((rig.paintFrame() - GetParam().own(*this)).isEmpty())
                return;
            rig.wait(Frames::interval);
        }
        FAIL() << "the window never comes to rest";
    }
};

} // namespace

TEST_P(Repaint, EachFramePaintsOnlyWhatChanged)
{
    const Moment& moment = GetParam();
    const QSize window = rig.window().size();
    moment.reach(*this);
    ASSERT_FALSE(HasFatalFailure());
    paintUntilAtRest();
    ASSERT_FALSE(HasFatalFailure());

    if (moment.begin)
        moment.begin(*this);
    QRegion before = moment.own(*this);
    QRegion painted;
    QRegion owned;
    int frames = 0;
    int strays = 0;
    QString firstStray;
    for (const auto end = Clock::elapsed() + moment.span; Clock::elapsed() < end; ++frames) {
        if (moment.until && moment.until(*this))
            break;
        rig.wait(Frames::interval);
        const QRegion own = moment.own(*this);
        const QRegion frame = rig.paintFrame();
        // A thing that moves paints where it was and where it is.
        const QRegion stray = frame - before - own;
        if ((!stray.isEmpty() || shareOf(frame, window) > moment.share) && strays++ == 0)
            firstStray = QString("frame %1 painted %2, %3 of it beyond its own %4")
                             .arg(frames)
                             .arg(describe(frame, window), describe(stray, window),
                                  (before | own).isEmpty() ? "nothing" : describe(before | own, window));
        painted |= frame;
        owned |= own;
        before = own;
    }

    EXPECT_EQ(strays, 0) << strays << " of " << frames << " frames painted too much, more than " << 100 * moment.share
                         << " % of the window or beyond their own; the first " << qPrintable(firstStray);
    EXPECT_GT(frames, 5);
    if (moment.until)
        EXPECT_TRUE(moment.until(*this)) << "it did not end in time";
    // It must have been seen to move, or the test would pass on a window that paints nothing.
    if (!owned.isEmpty())
        EXPECT_TRUE(painted.intersects(owned)) << "nothing moved in " << frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(, Repaint, testing::ValuesIn(moments), [](const auto& info) { return info.param.name; });
