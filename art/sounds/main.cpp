// Synthesises the client's music and sound effects into the folder that it is given.
#include "catalogue.h"
#include "sound_file.h"

#include <future>
#include <iostream>

int main(int argc, char** argv)
try {
    if (argc != 2)
        throw std::invalid_argument("usage: hokm_sounds FOLDER");
    const std::filesystem::path folder = argv[1];

    std::vector<std::pair<std::string, std::future<sounds::Stereo>>> takes;
    for (const auto& group : {sounds::effects(), sounds::music()}) {
        for (const auto& [file, perform] : group)
            takes.emplace_back(file, std::async(std::launch::async, perform));
    }
    // One at a time, because encoders share tables that each of them fills anew.
    for (auto& [file, sound] : takes)
        sounds::save(sound.get(), folder / file);
} catch (const std::exception& error) {
    std::cerr << "hokm_sounds: " << error.what() << '\n';
    return 1;
}
