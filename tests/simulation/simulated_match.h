// One match of the real client's services against the server's core, on the virtual clock.
#pragma once

#include "simulation/story.h"

// It uses up the process, whose services remember it.
Story simulateMatch(quint32 seed);
