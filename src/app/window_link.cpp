/*
 * Passes window events on to the client: back actions to the screen stack, visibility and focus to
 * the app lifecycle, and drawn frames to Frames. In return it lends Frames a callback that asks
 * the window for a repaint. That callback refers to the window, so the destructor withdraws it.
 */
#include "app/window_link.h"

#include "core/async/frames.h"
#include "core/platform/app_lifecycle.h"
#include "services/maintenance/app_gates.h"
#include "services/navigation/screen_stack.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

bool isBackAction(const QEvent& event)
{
    if (event.type() == QEvent::MouseButtonPress)
        return static_cast<const QMouseEvent&>(event).button() == Qt::BackButton;
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    // Holding Escape goes back once; the repeats are not treated as back actions and travel on to
    // the window.
    return key.key() == Qt::Key_Escape && !key.isAutoRepeat();
}

} // namespace

WindowLink::WindowLink(QQuickWindow& window)
    : m_window(window)
{
    window.installEventFilter(this);
    connect(&window, &QWindow::visibilityChanged, this, &WindowLink::publishLifecycle);
    connect(&window, &QWindow::activeChanged, this, &WindowLink::publishLifecycle);
    // Qt may emit frameSwapped on its render thread; the queued connection runs presented() on
    // this object's thread instead.
    connect(&window, &QQuickWindow::frameSwapped, this, Frames::presented, Qt::QueuedConnection);
    Frames::attachDisplay([&window] { window.update(); });
}

WindowLink::~WindowLink()
{
    Frames::attachDisplay(nullptr);
}

bool WindowLink::eventFilter(QObject*, QEvent* event)
{
    if (!isBackAction(*event))
        return false;
    // While a gate covers the app, the back action is still consumed but moves nothing.
    if (AppGates::cover().value() == AppGate::none)
        runGuarded([] { ScreenStack::instance().back(); });
    return true;
}

void WindowLink::publishLifecycle()
{
    const bool unseen = m_window.visibility() == QWindow::Hidden || m_window.visibility() == QWindow::Minimized;
    // Looping animations run only while their item is visible, so this stills them all.
    m_window.contentItem()->setVisible(!unseen);
    // Being unseen outranks focus: a minimized window is paused even if active, and a visible one
    // without focus is inactive.
    if (unseen)
        appLifecycle().set(AppLifecycleState::paused);
    else
        appLifecycle().set(m_window.isActive() ? AppLifecycleState::resumed : AppLifecycleState::inactive);
}
