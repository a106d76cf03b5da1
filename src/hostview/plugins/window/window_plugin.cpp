/*
 * Provides the window manager, the wake lock and the notifications. The window manager's factory
 * first asks makeRunnerWindowManager for one that drives an enclosing window; when that returns
 * null, it falls back to ViewWindowManager, which drives the view's own QWindow.
 */
#include "core/platform/window_manager.h"
#include "hostview/plugins/window/runner_window_manager.h"
#include "hostview/plugins/window/system_notifications.h"
#include "hostview/plugins/window/system_wake_lock.h"
#include "hostview/registrar.h"

#include <QScreen>
#include <QWindow>

namespace {

class ViewWindowManager final : public WindowManager {
public:
    explicit ViewWindowManager(QWindow& window)
        : m_window(window)
    {
    }

    void setListener(std::function<void()> listener) override
    {
        // Width and height signal separately, so a resize from 800x600 to 1280x720 calls the
        // listener twice. Changes of a hidden or minimised window are passed over.
        const auto notify = [this, listener = std::move(listener)] {
            if (m_window.isVisible() && !m_window.windowStates().testFlag(Qt::WindowMinimized))
                listener();
        };
        // With m_connections as the context object, the connections end with this manager, though
        // the window lives on.
        QObject::connect(&m_window, &QWindow::windowStateChanged, &m_connections, notify);
        QObject::connect(&m_window, &QWindow::widthChanged, &m_connections, notify);
        QObject::connect(&m_window, &QWindow::heightChanged, &m_connections, notify);
    }

    // Fixing the minimum and maximum size as well would make window managers refuse full screen.
    void lockSize() override
    {
        // CustomizeWindowHint takes away the default buttons, and the maximise button is not among
        // those named again.
        constexpr Qt::WindowFlags controls = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        if (m_window.flags() != controls)
            m_window.setFlags(controls);
    }

    bool isFullScreen() const override
    {
        // The state can be set before the window has its new size: one still at 800x600 on a
        // 1920x1080 screen is not full screen yet.
        return m_window.windowStates().testFlag(Qt::WindowFullScreen) && m_window.size() == m_window.screen()->size();
    }

    void enterFullScreen() override
    {
        // On a bare X server nothing answers the request, so the window also takes the screen's geometry itself.
        m_window.setGeometry(m_window.screen()->geometry());
        m_window.setWindowStates(Qt::WindowFullScreen);
    }

    void showAndFocus() override
    {
        m_window.setVisible(true);
        m_window.requestActivate();
    }

    void destroy() override { m_window.close(); }

private:
    QWindow& m_window;
    QObject m_connections;
};

} // namespace

void hostview_window_register(HostviewRegistrar* registrar)
{
    registrar->channels.provide<WindowManager>([registrar]() -> std::unique_ptr<WindowManager> {
        // winId() creates the native window if there is none yet, so there is a handle to find the
        // root of.
        if (auto ofRunner = makeRunnerWindowManager(reinterpret_cast<void*>(registrar->window.winId())))
            return ofRunner;
        return std::make_unique<ViewWindowManager>(registrar->window);
    });
    registrar->channels.provide<WakeLock>(makeSystemWakeLock);
    registrar->channels.provide<LocalNotifications>(makeSystemNotifications);
}
