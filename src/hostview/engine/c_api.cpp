/*
 * Exposes the engine to a runner as plain functions on opaque pointers, nearly all of them
 * forwarded to HostviewEngine. The engine is created first and then handed to a controller, which
 * owns it from there on and opens its view; functions that touch the view need that step done.
 */
#include "hostview/engine/engine.h"

#include <cstdio>

struct HostviewController {
    std::unique_ptr<HostviewEngine> engine;
};

HostviewEngine* hostview_engine_create(const HostviewProject* project)
{
    return HostviewEngine::create(*project).release();
}

void hostview_engine_reload_system_fonts(HostviewEngine* engine)
{
    // Qt follows the system's fonts by itself; what is on screen only has to be drawn again.
    engine->view().update();
}

// The callback runs later, from the event loop, so user_data must stay valid until then.
void hostview_engine_on_next_frame(HostviewEngine* engine, void (*callback)(void*), void* user_data)
{
    engine->onNextFrame([callback, user_data] { callback(user_data); });
}

HostviewRegistrar* hostview_engine_registrar(HostviewEngine* engine, const char*)
{
    return engine->registrar();
}

HostviewController* hostview_controller_create(int width, int height, HostviewEngine* engine)
{
    if (!engine)
        return nullptr;
    // Ownership passes here, before anything can fail: if opening the view throws, the engine is
    // destroyed with the controller, and the caller must not use its pointer again.
    auto controller = std::make_unique<HostviewController>(std::unique_ptr<HostviewEngine>(engine));
    try {
        engine->openView({width, height});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "veltorane_hokm: %s\n", error.what());
        return nullptr;
    }
    return controller.release();
}

void hostview_controller_destroy(HostviewController* controller)
{
    // Destroys the engine too, and with it the view and the Qt application.
    delete controller;
}

void hostview_controller_force_redraw(HostviewController* controller)
{
    controller->engine->forceRedraw();
}

void* hostview_controller_native_view(HostviewController* controller)
{
    return reinterpret_cast<void*>(controller->engine->embedView());
}

bool hostview_controller_handle_message(HostviewController*, void*, uint32_t, uintptr_t, intptr_t, intptr_t*)
{
    // The view has a window procedure of its own and needs none of the top-level window's messages.
    return false;
}

void hostview_resync_output_streams()
{
    std::fflush(nullptr);
}

void hostview_controller_place_window(HostviewController* controller, const char* title, int x, int y, int width,
                                      int height)
{
    controller->engine->view().setTitle(title);
    controller->engine->view().setGeometry(x, y, width, height);
}

void hostview_controller_show_window(HostviewController* controller)
{
    // Undoes the transparency under which forceRedraw maps a window for its first frame.
    controller->engine->view().setOpacity(1);
    controller->engine->view().setVisible(true);
}

void hostview_controller_run(HostviewController*)
{
    // Blocks until the application's event loop quits.
    QGuiApplication::exec();
}
