/*
 * Opens the main window and pumps messages until closing the window posts WM_QUIT.
 */
#include "runner/main_window.h"
#include "runner/win32/hostview_window.h"
#include "runner/win32/process.h"

#include <cstdlib>
#include <objbase.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    // A new console is made only when the parent has none to share and a debugger is attached.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        AttachDebugConsole();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    HostviewWindow window({.entryArguments = EntryArguments()});
    const std::string_view title = MainWindow::title;
    if (!window.Open({title.begin(), title.end()}, {MainWindow::x, MainWindow::y},
                     {MainWindow::width, MainWindow::height}))
        return EXIT_FAILURE;
    window.SetExitOnClose(true);

    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CoUninitialize();
    return EXIT_SUCCESS;
}
