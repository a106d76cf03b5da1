#include "hostview/registrar.h"

void hostview_connectivity_register(HostviewRegistrar*) {}
