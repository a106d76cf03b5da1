// The main window: it hosts the engine's view and offers the engine every message first.
#pragma once

#include "runner/engine_project.h"
#include "runner/win32/win32_window.h"

class HostviewWindow final : public Win32Window {
public:
    explicit HostviewWindow(EngineProject project);
    ~HostviewWindow() override;

private:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool OnOpened() override;
    void OnTeardown() override;

    EngineProject m_project;
    ViewController m_viewController;
    // Owned by the view controller.
    HostviewEngine* m_engine = nullptr;
};
