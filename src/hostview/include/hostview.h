/* The embedding interface of the user-interface engine: all that a runner knows of it. Texts are UTF-8. */
#pragma once

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#if !defined(_WIN32)
#define HOSTVIEW_EXPORT __attribute__((visibility("default")))
#elif defined(HOSTVIEW_IMPLEMENTATION)
#define HOSTVIEW_EXPORT __declspec(dllexport)
#else
#define HOSTVIEW_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct HostviewEngine HostviewEngine;
typedef struct HostviewController HostviewController;
typedef struct HostviewRegistrar HostviewRegistrar;

/* Relative paths are taken from the folder of the executable. */
typedef struct HostviewProject {
    const char* asset_folder;
    const char* icu_data_file;
    const char* app_library;
    const char* const* arguments;
    size_t argument_count;
} HostviewProject;

/* Null on failure, whose reason is written to standard error. */
HOSTVIEW_EXPORT HostviewEngine* hostview_engine_create(const HostviewProject* project);
HOSTVIEW_EXPORT void hostview_engine_reload_system_fonts(HostviewEngine* engine);
/* The callback runs once, after the next frame has been drawn. */
HOSTVIEW_EXPORT void hostview_engine_on_next_frame(HostviewEngine* engine, void (*callback)(void*), void* user_data);
/* Null while the engine has no view. */
HOSTVIEW_EXPORT HostviewRegistrar* hostview_engine_registrar(HostviewEngine* engine, const char* plugin_name);

/* Takes over the engine, also on failure, when it gives null. The size is in physical pixels. */
HOSTVIEW_EXPORT HostviewController* hostview_controller_create(int width, int height, HostviewEngine* engine);
/* Ends the view and the engine. */
HOSTVIEW_EXPORT void hostview_controller_destroy(HostviewController* controller);
HOSTVIEW_EXPORT void hostview_controller_force_redraw(HostviewController* controller);

/* For a runner that has a window and a message loop of its own. */

HOSTVIEW_EXPORT void* hostview_controller_native_view(HostviewController* controller);
/* Offers the engine a message of the top-level window; true when it was handled, with its result in `result`. */
HOSTVIEW_EXPORT bool hostview_controller_handle_message(HostviewController* controller, void* window, uint32_t message,
                                                        uintptr_t wparam, intptr_t lparam, intptr_t* result);
/* 96 stands for 100 %. */
HOSTVIEW_EXPORT unsigned hostview_monitor_dpi(void* monitor);
/* Lets the engine's output follow a console that has just been attached. */
HOSTVIEW_EXPORT void hostview_resync_output_streams(void);

/* For a runner that lets the view be the main window. The geometry is in logical pixels. */

HOSTVIEW_EXPORT void hostview_controller_place_window(HostviewController* controller, const char* title, int x, int y,
                                                      int width, int height);
HOSTVIEW_EXPORT void hostview_controller_show_window(HostviewController* controller);
/* Runs the event loop until the window is closed. */
HOSTVIEW_EXPORT void hostview_controller_run(HostviewController* controller);

/* The native plug-ins, each a library of its own. */

HOSTVIEW_EXPORT void hostview_audio_register(HostviewRegistrar* registrar);
HOSTVIEW_EXPORT void hostview_connectivity_register(HostviewRegistrar* registrar);
HOSTVIEW_EXPORT void hostview_screen_info_register(HostviewRegistrar* registrar);
HOSTVIEW_EXPORT void hostview_url_opener_register(HostviewRegistrar* registrar);
HOSTVIEW_EXPORT void hostview_sharing_register(HostviewRegistrar* registrar);
HOSTVIEW_EXPORT void hostview_video_register(HostviewRegistrar* registrar);
HOSTVIEW_EXPORT void hostview_window_register(HostviewRegistrar* registrar);

#ifdef __cplusplus
}
#endif
