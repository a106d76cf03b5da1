// What the mixer needs of the operating system's own sound layer before it opens a device.
#pragma once

// The sound layer may write its complaints to the terminal, as ALSA does on a machine without a sound card: they are
// silenced, since the mixer reports a device that cannot be opened itself, and the game then runs silent.
void quietenSoundSystem();
