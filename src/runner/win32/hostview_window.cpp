/*
 * Ties the life of the engine's view to that of a native window. Open in the base class creates
 * the window and calls OnOpened, which builds the engine and controller and puts the view in as
 * the content; the window is shown when the next frame is reported. Teardown drops the controller,
 * and the engine with it, before the window is destroyed.
 */
#include "runner/win32/hostview_window.h"

#include "runner/native_plugins.h"

HostviewWindow::HostviewWindow(EngineProject project)
    : m_project(std::move(project))
{
}

// Ending the view sends this window messages, which must find the controller already gone.
HostviewWindow::~HostviewWindow()
{
    m_viewController.reset();
}

bool HostviewWindow::OnOpened()
{
    const RECT area = ClientArea();
    m_engine = m_project.createEngine();
    m_viewController.reset(hostview_controller_create(area.right - area.left, area.bottom - area.top, m_engine));
    if (!m_viewController)
        return false;

    RegisterNativePlugins(m_engine);
    SetContent(static_cast<HWND>(hostview_controller_native_view(m_viewController.get())));
    const auto show = [](void* window) { static_cast<HostviewWindow*>(window)->ShowNormal(); };
    hostview_engine_on_next_frame(m_engine, show, this);
    // The first frame may have been drawn before the callback was set.
    hostview_controller_force_redraw(m_viewController.get());
    return true;
}

void HostviewWindow::OnTeardown()
{
    m_viewController.reset();
}

LRESULT HostviewWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // There is no controller while the window is being created or once it is torn down; messages
    // then go straight to the base class.
    if (m_viewController) {
        intptr_t result = 0;
        if (hostview_controller_handle_message(m_viewController.get(), window, message, wparam, lparam, &result))
            return result;
        if (message == WM_FONTCHANGE)
            hostview_engine_reload_system_fonts(m_engine);
    }
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}
