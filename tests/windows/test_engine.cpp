// An engine without an interface. It writes what the runner asks of it to engine.log, and after its first frame it puts
// the runner's window through its paces and closes it.
#include "hostview.h"
#include "hostview/engine/embedding.h"
#include "hostview/engine/graphics_survey.h"
#include "hostview/plugins/window/runner_window_manager.h"
#include "hostview/plugins/window/system_wake_lock.h"

#include <windows.h>

#include <fstream>

struct HostviewRegistrar {
    std::string name;
};

struct HostviewEngine {
    HostviewRegistrar registrar;
    std::function<void()> onNextFrame;
};

struct HostviewController {
    std::unique_ptr<HostviewEngine> engine;
    HWND view;
};

namespace {

constexpr UINT frameMessage = WM_APP;
constexpr UINT claimedMessage = WM_APP + 1;

void record(const auto&... parts)
{
    (std::ofstream("engine.log", std::ios::app | std::ios::binary) << ... << parts) << '\n';
}

HWND mainWindow(const HostviewController& controller)
{
    return GetAncestor(controller.view, GA_ROOT);
}

void recordWindow(const char* moment, const HostviewController& controller)
{
    const HWND window = mainWindow(controller);
    RECT frame, client, view;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    GetClientRect(controller.view, &view);
    record(moment, ": ", IsWindowVisible(window) ? "visible " : "hidden ", frame.left, ',', frame.top, ' ',
           frame.right - frame.left, 'x', frame.bottom - frame.top,
           EqualRect(&client, &view) ? ", view fills it" : ", view does not fill it");
}

void exerciseRunner(const HostviewController& controller)
{
    const HWND window = mainWindow(controller);
    char title[64];
    GetWindowTextA(window, title, sizeof title);
    record("title ", title, ", icon ", GetClassLongPtrW(window, GCLP_HICON) != 0);

    RECT suggested{40, 30, 940, 630};
    SendMessageW(window, WM_DPICHANGED, 0, reinterpret_cast<LPARAM>(&suggested));
    recordWindow("scale changed", controller);
    SetFocus(nullptr);
    SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0);
    record("view has the focus ", GetFocus() == controller.view);
    SendMessageW(window, WM_FONTCHANGE, 0, 0);
    record("claimed message gives ", SendMessageW(window, claimedMessage, 0, 0));
}

void exerciseWindowPlugin(const HostviewController& controller)
{
    makeSystemWakeLock()->keepDisplayOn();
    record("display kept on ", (SetThreadExecutionState(ES_CONTINUOUS) & ES_DISPLAY_REQUIRED) != 0);

    bool notified = false;
    const auto manager = makeRunnerWindowManager(controller.view);
    manager->setListener([&] { notified = true; });
    manager->lockSize();
    const bool before = manager->isFullScreen();
    manager->enterFullScreen();
    manager->showAndFocus();
    recordWindow("full screen", controller);
    record("full screen before ", before, ", after ", manager->isFullScreen(), ", listener told ", notified);
    manager->destroy();
}

} // namespace

HostviewEngine* hostview_engine_create(const HostviewProject* project)
{
    record("project ", project->asset_folder, ' ', project->icu_data_file, ' ', project->app_library);
    for (std::size_t i = 0; i < project->argument_count; ++i) {
        record("argument [", project->arguments[i], ']');
        if (project->arguments[i] == std::string_view("--fail"))
            return nullptr;
    }
    return new HostviewEngine;
}

void hostview_engine_reload_system_fonts(HostviewEngine*)
{
    record("fonts reloaded");
}

void hostview_engine_on_next_frame(HostviewEngine* engine, void (*callback)(void*), void* user_data)
{
    engine->onNextFrame = [=] { callback(user_data); };
}

HostviewRegistrar* hostview_engine_registrar(HostviewEngine* engine, const char* plugin_name)
{
    engine->registrar.name = plugin_name;
    return &engine->registrar;
}

HostviewController* hostview_controller_create(int width, int height, HostviewEngine* engine)
{
    if (!engine)
        return nullptr;
    // The real engine chooses its renderer here, before it makes the view. What the adapter is differs by machine, so
    // the log holds only that DXGI settled it, as it does with or without an adapter, and said why.
    const auto survey = surveyGraphics();
    record(survey.settled && !survey.reason.empty() ? "graphics surveyed and settled"
                                                    : "graphics survey settled nothing");
    const HWND view = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr, nullptr, nullptr);
    return new HostviewController{std::unique_ptr<HostviewEngine>(engine), view};
}

void hostview_controller_destroy(HostviewController* controller)
{
    record("engine ended");
    DestroyWindow(controller->view);
    delete controller;
}

void hostview_controller_force_redraw(HostviewController* controller)
{
    ShowWindow(controller->view, SW_SHOW);
    PostMessageW(mainWindow(*controller), frameMessage, 0, 0);
}

void* hostview_controller_native_view(HostviewController* controller)
{
    prepareForEmbedding(controller->view);
    return controller->view;
}

bool hostview_controller_handle_message(HostviewController* controller, void*, uint32_t message, uintptr_t, intptr_t,
                                        intptr_t* result)
{
    if (message == frameMessage) {
        recordWindow("before the first frame", *controller);
        controller->engine->onNextFrame();
        recordWindow("after the first frame", *controller);
        exerciseRunner(*controller);
        exerciseWindowPlugin(*controller);
    }
    *result = 42;
    return message == claimedMessage;
}

void hostview_resync_output_streams() {}

#define TEST_PLUGIN(plugin)                                                                                            \
    void hostview_##plugin##_register(HostviewRegistrar* registrar)                                                    \
    {                                                                                                                  \
        record("plug-in " #plugin " as ", registrar->name);                                                            \
    }

TEST_PLUGIN(audio)
TEST_PLUGIN(connectivity)
TEST_PLUGIN(screen_info)
TEST_PLUGIN(url_opener)
TEST_PLUGIN(sharing)
TEST_PLUGIN(video)
TEST_PLUGIN(window)
