/*
 * Provides the VideoDecoder channel from a backend module, which is loaded by name when the
 * factory runs.
 */
#include "core/platform/video_decoder.h"
#include "hostview/backend_module.h"
#include "hostview/registrar.h"

void hostview_video_register(HostviewRegistrar* registrar)
{
    registrar->channels.provide<VideoDecoder>([] { return loadBackendModule<VideoDecoder>("hostview_video_backend"); });
}
