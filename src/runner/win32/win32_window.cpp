/*
 * Wraps one native window in an object that subclasses extend through OnOpened, OnTeardown and
 * HandleMessage. Open registers the shared window class and creates the window; RouteMessage ties
 * the handle to the object during creation and passes later messages to HandleMessage. Teardown
 * runs both when the owner asks for it and when the system destroys the window, so it must bear
 * being entered again. The window class is shared by all objects and given up with the last of
 * them.
 */
#include "runner/win32/win32_window.h"

#include "hostview.h"
#include "runner/win32/resource.h"

#include <dwmapi.h>
#include <utility>

namespace {

constexpr auto windowClassName = L"HOSTVIEW_RUNNER_WIN32_WINDOW";
// DWMWA_USE_IMMERSIVE_DARK_MODE, which older headers lack.
constexpr DWORD darkModeAttribute = 20;

// Counts Win32Window objects, not open windows, so the class stays registered while an object
// could still open one.
int liveWindowCount = 0;
bool windowClassRegistered = false;

void RegisterWindowClass(WNDPROC procedure)
{
    // The exchange sets the flag and tells whether it was set already, so later windows reuse the
    // class.
    if (std::exchange(windowClassRegistered, true))
        return;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const WNDCLASSW windowClass{
        .style = CS_HREDRAW | CS_VREDRAW,
        .lpfnWndProc = procedure,
        .hInstance = instance,
        .hIcon = LoadIconW(instance, MAKEINTRESOURCEW(APP_ICON)),
        .hCursor = LoadCursorW(nullptr, IDC_ARROW),
        .lpszClassName = windowClassName,
    };
    RegisterClassW(&windowClass);
}

void UnregisterUnusedWindowClass()
{
    if (liveWindowCount == 0 && std::exchange(windowClassRegistered, false))
        UnregisterClassW(windowClassName, nullptr);
}

void ApplyTitleBarTheme(HWND window)
{
    DWORD light = 0;
    DWORD size = sizeof light;
    if (RegGetValueW(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size)
        != ERROR_SUCCESS)
        return;
    // The setting is 0 for dark applications and 1 for light ones. When it cannot be read, the
    // title bar is left as it is.
    const BOOL dark = light == 0;
    DwmSetWindowAttribute(window, darkModeAttribute, &dark, sizeof dark);
}

// Looked up by name, because the first releases of Windows 10 lack it.
void ScaleFrameWithMonitor(HWND window)
{
    const HMODULE user32 = LoadLibraryA("User32.dll");
    if (!user32)
        return;
    if (auto* enable = reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")))
        reinterpret_cast<BOOL(WINAPI*)(HWND)>(enable)(window);
    // Gives back the reference that LoadLibraryA took.
    FreeLibrary(user32);
}

} // namespace

Win32Window::Win32Window()
{
    ++liveWindowCount;
}

Win32Window::~Win32Window()
{
    // Lowered before Teardown, so that the last object finds the count at zero and unregisters the
    // class.
    --liveWindowCount;
    Teardown();
}

bool Win32Window::Open(const std::wstring& title, POINT origin, SIZE size)
{
    // Lets an object that already has a window be opened again.
    Teardown();
    RegisterWindowClass(RouteMessage);

    const double scale = hostview_monitor_dpi(MonitorFromPoint(origin, MONITOR_DEFAULTTONEAREST)) / 96.0;
    // At 144 dpi the scale is 1.5, so a width of 1280 becomes 1920. Fractions are cut: at 120 dpi
    // an origin of 10 becomes 12.
    const auto scaled = [scale](LONG length) { return static_cast<int>(length * scale); };
    // The last argument reaches RouteMessage in WM_NCCREATE, which stores the handle in
    // m_windowHandle before this call returns.
    const HWND window =
        CreateWindowExW(0, windowClassName, title.c_str(), WS_OVERLAPPEDWINDOW, scaled(origin.x), scaled(origin.y),
                        scaled(size.cx), scaled(size.cy), nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    ApplyTitleBarTheme(window);
    return OnOpened();
}

void Win32Window::Teardown()
{
    OnTeardown();
    // DestroyWindow sends WM_DESTROY, whose handler calls Teardown again. The handle is cleared
    // first, so the inner call does not destroy the window twice.
    if (m_windowHandle)
        DestroyWindow(std::exchange(m_windowHandle, nullptr));
    UnregisterUnusedWindowClass();
}

bool Win32Window::ShowNormal()
{
    return ShowWindow(m_windowHandle, SW_SHOWNORMAL);
}

void Win32Window::SetContent(HWND child)
{
    m_contentHandle = child;
    // The child must have its parent before FitContent, as its position is then counted from the
    // parent's client area.
    SetParent(child, m_windowHandle);
    FitContent();
    SetFocus(child);
}

RECT Win32Window::ClientArea() const
{
    RECT area{};
    GetClientRect(m_windowHandle, &area);
    return area;
}

void Win32Window::FitContent() const
{
    const RECT area = ClientArea();
    MoveWindow(m_contentHandle, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

LRESULT CALLBACK Win32Window::RouteMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The object's address is kept in the window's user data from here on. Messages that come
    // earlier find it null and get the default handling, as does WM_NCCREATE itself, whose result
    // lets creation go on.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        ScaleFrameWithMonitor(window);
        self->m_windowHandle = window;
    } else if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        return self->HandleMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        // The system is already destroying the window, so Teardown must find no handle to destroy.
        m_windowHandle = m_contentHandle = nullptr;
        Teardown();
        if (m_exitOnClose)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        // Windows suggests the rectangle for the new scale in lparam; its right and bottom are
        // edges, so the size is taken by subtraction.
        const auto& [left, top, right, bottom] = *reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window, nullptr, left, top, right - left, bottom - top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        // Sizes also arrive during creation, before there is a child to fit.
        if (m_contentHandle)
            FitContent();
        return 0;
    case WM_ACTIVATE:
        if (m_contentHandle)
            SetFocus(m_contentHandle);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        ApplyTitleBarTheme(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}
