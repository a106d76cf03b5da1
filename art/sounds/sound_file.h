// Writes a sound as WAV or MP3, whichever the file's name says.
#pragma once

#include "wave.h"

#include <filesystem>

namespace sounds {

void save(const Stereo& sound, const std::filesystem::path& file);

} // namespace sounds
