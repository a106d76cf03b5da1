// Every sound of the client.
#pragma once

#include "wave.h"

#include <functional>
#include <string>

namespace sounds {

struct Recording {
    // Inside "assets/sounds".
    std::string file;
    std::function<Stereo()> perform;
};

std::vector<Recording> music();
std::vector<Recording> effects();

} // namespace sounds
