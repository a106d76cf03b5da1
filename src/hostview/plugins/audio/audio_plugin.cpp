#include "hostview/registrar.h"

void hostview_audio_register(HostviewRegistrar*) {}
