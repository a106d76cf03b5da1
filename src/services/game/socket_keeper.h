// Closes the realtime socket whenever neither a match nor an entry into a table needs it. The socket serves only
// matches and their lobbies; derived here, as the music is, so that no screen has to remember to close it.
#pragma once

namespace SocketKeeper {

// From now on, for the rest of the process.
void start();

} // namespace SocketKeeper
