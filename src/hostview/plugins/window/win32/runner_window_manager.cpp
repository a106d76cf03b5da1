/*
 * Controls the top-level window around an embedded view. A subclass procedure watches that
 * window's messages and reports size changes, while the other methods read and change its style
 * and position directly. The style is asked of the window each time, so no stored copy can go
 * stale.
 */
#include "hostview/plugins/window/runner_window_manager.h"

#include <windows.h>

#include <commctrl.h>

namespace {

class RunnerWindowManager final : public WindowManager {
public:
    explicit RunnerWindowManager(HWND window)
        : m_window(window)
    {
        SetWindowSubclass(m_window, observe, 0, reinterpret_cast<DWORD_PTR>(this));
    }

    // observe holds this object as a raw pointer, so it must be unhooked before the object is
    // gone.
    ~RunnerWindowManager() override { RemoveWindowSubclass(m_window, observe, 0); }

    void setListener(std::function<void()> listener) override { m_listener = std::move(listener); }
    void lockSize() override { dropStyle(WS_THICKFRAME | WS_MAXIMIZEBOX); }
    // Posted and not sent, so the call returns before the window handles the close.
    void destroy() override { PostMessageW(m_window, WM_CLOSE, 0, 0); }

    bool isFullScreen() const override
    {
        RECT frame{};
        GetWindowRect(m_window, &frame);
        const RECT monitor = monitorArea();
        // A missing caption is not enough: the frame must also match the whole monitor, the
        // taskbar's area included.
        return !(style() & WS_CAPTION) && EqualRect(&frame, &monitor);
    }

    void enterFullScreen() override
    {
        dropStyle(WS_CAPTION);
        const auto [left, top, right, bottom] = monitorArea();
        // The coordinates are those of the virtual desktop: a monitor reaching from 1920 to 3840
        // gives left 1920 and width 1920. SWP_FRAMECHANGED makes Windows apply the dropped
        // caption.
        SetWindowPos(m_window, HWND_TOP, left, top, right - left, bottom - top, SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }

    void showAndFocus() override
    {
        ShowWindow(m_window, IsIconic(m_window) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(m_window);
    }

private:
    static LRESULT CALLBACK observe(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR self)
    {
        // Minimising is not reported; restoring the window sends WM_SIZE again, and that is.
        const bool resized = message == WM_SIZE && wparam != SIZE_MINIMIZED;
        if (const auto& listener = reinterpret_cast<RunnerWindowManager*>(self)->m_listener; resized && listener)
            listener();
        return DefSubclassProc(window, message, wparam, lparam);
    }

    LONG_PTR style() const { return GetWindowLongPtrW(m_window, GWL_STYLE); }
    void dropStyle(LONG_PTR bits) { SetWindowLongPtrW(m_window, GWL_STYLE, style() & ~bits); }

    RECT monitorArea() const
    {
        MONITORINFO monitor{.cbSize = sizeof monitor};
        GetMonitorInfoW(MonitorFromWindow(m_window, MONITOR_DEFAULTTONEAREST), &monitor);
        return monitor.rcMonitor;
    }

    HWND m_window;
    std::function<void()> m_listener;
};

} // namespace

std::unique_ptr<WindowManager> makeRunnerWindowManager(void* nativeView)
{
    const HWND root = GetAncestor(static_cast<HWND>(nativeView), GA_ROOT);
    return root == nativeView ? nullptr : std::make_unique<RunnerWindowManager>(root);
}
