#include "hostview/registrar.h"

void hostview_video_register(HostviewRegistrar*) {}
