// A top-level window that follows the monitor's scale and the system's theme, and is filled by one child.
#pragma once

#include <windows.h>

#include <string>

class Win32Window {
public:
    Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;
    virtual ~Win32Window();

    // The geometry is in logical pixels. The window stays hidden.
    bool Open(const std::wstring& title, POINT origin, SIZE size);
    void Teardown();
    // True when the window was visible before.
    bool ShowNormal();
    void SetContent(HWND child);
    void SetExitOnClose(bool exitOnClose) { m_exitOnClose = exitOnClose; }
    RECT ClientArea() const;

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    virtual bool OnOpened() { return true; }
    virtual void OnTeardown() {}

private:
    static LRESULT CALLBACK RouteMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void FitContent() const;

    bool m_exitOnClose = false;
    HWND m_windowHandle = nullptr;
    HWND m_contentHandle = nullptr;
};
