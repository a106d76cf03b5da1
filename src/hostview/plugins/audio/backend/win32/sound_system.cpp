#include "hostview/plugins/audio/backend/sound_system.h"

// Windows' sound layer writes nothing to a terminal.
void quietenSoundSystem() {}
