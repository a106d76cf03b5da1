/*
 * Registers the plug-ins, each through a registrar that the engine gives out under the plug-in's
 * own name. Both runners call it once the view controller exists and before they ask for the first
 * frame.
 */
#include "runner/native_plugins.h"

void RegisterNativePlugins(HostviewEngine* engine)
{
    hostview_audio_register(hostview_engine_registrar(engine, "audio"));
    hostview_connectivity_register(hostview_engine_registrar(engine, "connectivity"));
    hostview_screen_info_register(hostview_engine_registrar(engine, "screen_info"));
    hostview_url_opener_register(hostview_engine_registrar(engine, "url_opener"));
    hostview_sharing_register(hostview_engine_registrar(engine, "sharing"));
    hostview_video_register(hostview_engine_registrar(engine, "video"));
    hostview_window_register(hostview_engine_registrar(engine, "window"));
}
