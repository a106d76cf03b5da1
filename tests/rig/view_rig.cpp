/*
 * Runs the real client against a test server, in a window that tests operate with simulated mouse
 * and keyboard input. Time is virtual and moves in step, one frame at a time; the waits and the
 * input methods are built on it. The window ignores requests to draw, so pictures are made on
 * demand. Warnings, uncaught errors and missing items end as test failures or exceptions. A test
 * calls one of the start methods before it looks for items.
 */
#include "rig/view_rig.h"

#include "app/app_bootstrap.h"
#include "app/client_app.h"
#include "core/async/frames.h"
#include "core/logging/app_logger.h"
#include "services/account/player_state_repository.h"
#include "services/auth/auth_repository.h"
#include "services/focus/game_focus_service.h"
#include "services/game/match_result_pending_service.h"
#include "services/navigation/navigator.h"
#include "services/onboarding/onboarding_flags.h"
#include "services/onboarding/terms_acceptance_service.h"
#include "services/onboarding/welcome_reward_service.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QThreadPool>
#include <QVariantAnimation>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgrenderloop_p.h>
#include <QtQuick/private/qsgsoftwarerenderer_p.h>

// Runs QML animations and timers on the virtual clock.
class ViewRig::AnimationDriver final : public QAnimationDriver {
public:
    AnimationDriver()
    {
        // Installed before the endless animation starts, so that the animation runs on this
        // driver.
        install();
        // While only pauses and timers run, Qt bypasses the driver for a real timer. An endless animation prevents it.
        m_endless.setStartValue(0);
        m_endless.setEndValue(1);
        m_endless.setLoopCount(-1);
        m_endless.start();
    }

    qint64 elapsed() const override { return (Clock::elapsed() - m_startedAt).count(); }

private:
    void start() override
    {
        // Elapsed time counts from here: after a start at 5000 ms, a clock at 5032 ms reads as 32.
        m_startedAt = Clock::elapsed();
        QAnimationDriver::start();
    }

    Milliseconds m_startedAt{};
    QVariantAnimation m_endless;
};

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The client's own log is printed whatever its severity, since tests provoke errors that it
    // rightly records. Any other warning or worse fails the running test, apart from the notice
    // below.
    const bool isOwnLog = qstrcmp(context.category, "AppLogger") == 0;
    const bool isOffscreenNotice = message.startsWith("This plugin does not support");
    if (type == QtDebugMsg || type == QtInfoMsg || isOwnLog)
        std::puts(qUtf8Printable(message));
    else if (!isOffscreenNotice)
        ADD_FAILURE() << message.toStdString();
}

QSize windowSize()
{
    // Width, then height: "390x844" is 390 wide. A value without an x serves for both sides, so
    // "800" gives a square.
    const auto sides = qEnvironmentVariable("HOKM_WINDOW_SIZE", "1280x720").split('x');
    return {sides.first().toInt(), sides.last().toInt()};
}

void acceptTerms()
{
    TermsAcceptanceService::markReligiousAccepted();
    TermsAcceptanceService::markUsageAccepted();
}

bool screensAreAtRest()
{
    // True as well when there are no screens yet.
    return std::ranges::all_of(ScreenStack::instance().layers(),
                               [](const auto& screen) { return screen->stage().value() == Screen::Stage::open; });
}

void scrollIntoView(const QQuickItem& item)
{
    // Goes on past the first scrolling view, since views can be nested. The centre is computed
    // anew for each, because scrolling an inner view has moved the item.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        // Relative to the visible part of the view. With a height of 600, contentY 100 and the
        // item at 750, the new contentY is 100 + 750 - 300 = 550, which puts the item in the
        // middle. An item whose centre is already in view is left alone.
        const double y = view->mapFromScene(centreOf(item)).y();
        if (y < 0 || y > view->height())
            view->setProperty("contentY", view->property("contentY").toDouble() + y - view->height() / 2);
    }
}

void collectVisible(const QQuickItem& parent, QList<QQuickItem*>& items)
{
    for (QQuickItem* child : parent.childItems()) {
        // A hidden item is skipped with everything below it. Parents come before their children,
        // and later siblings after earlier ones, an order that find relies on.
        if (child->isVisible()) {
            items << child;
            collectVisible(*child, items);
        }
    }
}

} // namespace

QPointF centreOf(const QQuickItem& item)
{
    return item.mapToScene({item.width() / 2, item.height() / 2});
}

// Drawing every frame would make up most of a test's time.
bool ViewRig::QuietWindow::event(QEvent* event)
{
    // Returning true marks the request as handled, so nothing is drawn for it; grab and paintFrame
    // draw when a test needs it.
    return event->type() == QEvent::UpdateRequest || QQuickWindow::event(event);
}

ViewRig::ViewRig(TestServerOptions server)
    : m_server(server)
    , m_animations(std::make_unique<AnimationDriver>())
{
    qInstallMessageHandler(failOnWarning);
    // A text cursor blinks on a timer of its own, off the virtual clock, so a picture would catch it lit or not by
    // chance: it stays lit.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    // The message handler lets the client's log pass, so this is what turns a logged uncaught
    // error into a failure.
    m_uncaughtErrors = AppLogger::records().subscribe(
        [](const QByteArray& record) { EXPECT_FALSE(record.contains("uncaught zone error")) << record.constData(); });
    m_window.setColor(Qt::black);
    m_window.resize(windowSize());
    m_window.contentItem()->setSize(m_window.size());
}

ViewRig::~ViewRig()
{
    // The client goes first, while its window still exists. Deletions it has deferred are then
    // carried out by hand, as no event loop will do so, and the handler is removed last so that
    // warnings during the teardown still count.
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(nullptr);
}

void ViewRig::start()
{
    m_app = std::make_unique<ClientApp>(AppHost{
        .window = m_window,
        .channels = Platform::channels(),
        .assetFolder = testAssetFolder(),
        .userDataFolder = testDataFolder(),
    });
    // Frames come from the virtual clock alone.
    Frames::attachDisplay(nullptr);
    // Cuts every connection made to the signal so far, so it has to come after the client is
    // built.
    m_window.disconnect(SIGNAL(frameSwapped()));
    m_window.setVisible(true);
    m_window.requestActivate();
    waitUntil([] { return AppBootstrap::localReady().isDone(); });
    settle();
}

void ViewRig::startAtSignIn()
{
    acceptTerms();
    start();
    // Waits for the button and throws if it does not appear, so the test begins on a finished
    // screen.
    item("playAsGuest");
}

void ViewRig::startSignedIn(const QJsonObject& account, const std::function<void()>& beforeStart)
{
    // The terms and the welcome are settled before the client starts, as is the sign-in below, so
    // that it starts as for a returning player.
    acceptTerms();
    HokmOnboardingService::markWelcomeSeen();
    if (await(AuthRepository::signInAsGuest()) != GuestSignInResult::success)
        throw std::runtime_error("the guest could not sign in");

    m_server.control(
        "account",
        {{"display_name", isRightToLeft(currentLanguage()) ? "سهراب" : "Sohrab"}, {"avatar_id", "avatar-man"}});
    await(WelcomeRewardService::claim());
    m_server.control("vip", {{"days", 0}});
    m_server.control("skip_tutorial");
    // The test's own fields are sent last, so that they prevail over the name and avatar set
    // above.
    m_server.control("account", account);
    // The account was changed on the server directly; this brings the changes into the client's
    // state before its first screen.
    await(PlayerStateRepository::syncAndApply());
    if (beforeStart)
        beforeStart();
    start();
    // A blocked player is not waited for at home. An account that does not mention the field
    // counts as not blocked.
    if (account["blocked"].toBool())
        return;
    // A player with a match to return to may never reach home, so an active focus ends the wait
    // too.
    waitUntil([] { return MatchResultPendingService::homeReady() || GameFocusService::isActive(); }, 5s);
    settle();
    // Every run reminds a player without a mobile number to register one.
    if (Screen* top = ScreenStack::instance().top();
        !keepSecureAccountReminder && top->routeName() == Routes::secureAccountDialog.name) {
        top->finish();
        settle();
    }
}

void ViewRig::step()
{
    // The order matters. Time moves first, so that timers now due fire among the events and
    // animations advance to the same moment. processEvents leaves deferred deletions queued, hence
    // the explicit call. Polishing, normally part of drawing a frame, comes last so that layouts
    // are up to date for the next lookup or click.
    testClock().advance(Frames::interval);
    QCoreApplication::processEvents();
    m_animations->advance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QQuickWindowPrivate::get(&m_window)->polishItems();
}

void ViewRig::wait(Milliseconds span)
{
    // The condition never holds, so the whole span passes, rounded up to full frames.
    waitUntil([] { return false; }, span);
}

bool ViewRig::waitUntil(const std::function<bool()>& condition, Milliseconds limit)
{
    // The condition is tried before each step and once more at the limit. One that already holds
    // costs no time, and a limit of zero still tests it once.
    for (const auto end = Clock::elapsed() + limit; Clock::elapsed() < end; step()) {
        if (condition())
            return true;
    }
    return condition();
}

QList<QQuickItem*> ViewRig::visibleItems() const
{
    QList<QQuickItem*> items;
    collectVisible(*m_window.contentItem(), items);
    return items;
}

QList<QQuickItem*> ViewRig::findAll(const QString& name)
{
    auto items = visibleItems();
    items.removeIf([&](const QQuickItem* item) { return item->objectName() != name; });
    return items;
}

QQuickItem* ViewRig::find(const QString& name)
{
    const auto items = findAll(name);
    // The last match is the latest in tree order, so with equal names the item of a later sibling
    // is taken over that of an earlier one.
    return items.isEmpty() ? nullptr : items.last();
}

QQuickItem& ViewRig::item(const QString& name, Milliseconds limit)
{
    // An item that is already visible is returned without letting time pass. After a wait the
    // scene settles first, and the item is then looked up again, since it may have been replaced
    // or removed meanwhile.
    if (!find(name)) {
        waitUntil([&] { return find(name) != nullptr; }, limit);
        settle();
    }
    if (QQuickItem* found = find(name))
        return *found;
    shoot("missing-" + name);
    throw std::runtime_error("no visible item is named " + name.toStdString());
}

bool ViewRig::showsText(const QString& text)
{
    // Items without a text property yield an empty string, so no item type needs special
    // treatment.
    return std::ranges::any_of(
        visibleItems(), [&](const QQuickItem* item) { return item->property("text").toString().contains(text); });
}

void ViewRig::click(const QString& name)
{
    // Gives a screen that is opening or closing time to finish, but clicks after a second in any
    // case.
    waitUntil(screensAreAtRest, 1s);
    click(item(name));
}

void ViewRig::click(QQuickItem& item)
{
    // Scrolling comes first, because it changes the centre that is clicked.
    scrollIntoView(item);
    clickAt(centreOf(item));
    settle();
}

void ViewRig::clickAt(QPointF position)
{
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, position.toPoint());
    // Only one frame, without settling, so a caller can still catch the movement that the click
    // sets off, as TablePlayer does with a flying card.
    step();
}

void ViewRig::hover(const QQuickItem& item)
{
    QTest::mouseMove(&m_window, centreOf(item).toPoint());
    step();
}

void ViewRig::drag(QPointF from, QPointF to)
{
    constexpr int moves = 12;
    QTest::mousePress(&m_window, Qt::LeftButton, {}, from.toPoint());
    // One move per frame, so the client sees a path and not a jump. Over 120 pixels each move
    // covers 10, and the twelfth lands exactly on the target.
    for (int move = 1; move <= moves; ++move) {
        QTest::mouseMove(&m_window, (from + (to - from) * move / moves).toPoint());
        step();
    }
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, to.toPoint());
    step();
}

void ViewRig::type(const QString& text)
{
    // Sent as text without a key code, so letters that no Qt::Key stands for can be typed too.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &m_window, Qt::Key_unknown, QString(character), {});
    step();
}

void ViewRig::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&m_window, key, modifiers);
    settle();
}

void ViewRig::resize(QSize size)
{
    // OpenGL on an offscreen window keeps drawing at the size of its first frame, until its context goes.
    if (m_window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        // With both kinds of persistence off, hiding the window lets its context and scene graph
        // go; showing it again below creates new ones at the new size.
        m_window.setPersistentGraphics(false);
        m_window.setPersistentSceneGraph(false);
        m_window.setVisible(false);
        m_window.releaseResources();
    }
    m_window.resize(size);
    m_window.setVisible(true);
    settle();
}

QImage ViewRig::grab()
{
    const auto drawn = [this] {
        // Pictures painted on worker threads are finished first, then their results are delivered.
        // The virtual clock stands still meanwhile, so both frames show the same moment.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        return m_window.grabWindow();
    };
    // The first frame that OpenGL draws after a change may still lack a picture painted just before it, which a
    // player sees a frame later: both renderers are taken at their second frame, so that their pictures compare.
    drawn();
    return drawn();
}

QRegion ViewRig::paintFrame()
{
    if (m_window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        throw std::runtime_error("only the software renderer tells what a frame painted");
    // What an update request does, which the window otherwise ignores.
    auto* window = QQuickWindowPrivate::get(&m_window);
    window->windowManager->handleUpdateRequest(&m_window);
    // The cast also yields null if there is no renderer yet, so the check below covers both cases.
    const auto* renderer = dynamic_cast<const QSGSoftwareRenderer*>(window->renderer);
    if (!renderer)
        throw std::runtime_error("the window drew no frame that tells what it painted");
    return renderer->flushRegion();
}

void ViewRig::shoot(const QString& name)
{
    const auto folder = qEnvironmentVariable("HOKM_SCREENSHOT_DIR");
    // Without a folder nothing is drawn at all, so calls to shoot cost next to nothing in an
    // ordinary run.
    if (folder.isEmpty())
        return;
    const QImage picture = grab();
    // The screenshots of the two renderers are compared, which proves nothing if Qt drew both with one of them.
    const bool gpu = qgetenv("HOKM_RENDERER") == "gpu";
    const auto asked = gpu ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software;
    if (const auto drawn = m_window.rendererInterface()->graphicsApi(); drawn != asked) {
        ADD_FAILURE() << name.toStdString() << " is not drawn with " << (gpu ? "OpenGL" : "the software renderer")
                      << " but with QSGRendererInterface::GraphicsApi " << drawn;
        return;
    }
    // For example "missing-playAsGuest-en.png" where the language code is en. Passing all three
    // values to one arg call keeps a percent sign in the folder from being taken for a
    // placeholder.
    EXPECT_TRUE(picture.save(QString("%1/%2-%3.png").arg(folder, name, languageCodes.nameOf(currentLanguage()))));
}
