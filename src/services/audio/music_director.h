// Plays the one piece of music that the game focus, the settings and the window's visibility call for. Screens never
// start or stop a piece themselves, so none can outlive its screen or sound over another.
#pragma once

namespace MusicDirector {

void start();

} // namespace MusicDirector
