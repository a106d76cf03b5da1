#include "hostview/plugins/audio/backend/sound_system.h"

#include <dlfcn.h>

namespace {

// The shape of ALSA's error handler, which takes a format and its arguments.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void quietenSoundSystem()
{
    // SDL loads ALSA itself on first use; loading it first hands SDL the same library, already quiet. Kept loaded for
    // the life of the program, since the handler is ALSA's global.
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa)
        return;
    if (auto* setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(&ignoreAlsaError);
}
