/*
 * Creates an engine from the paths under the data folder, such as data/icudtl.dat, and the entry
 * arguments.
 */
#include "runner/engine_project.h"

HostviewEngine* EngineProject::createEngine() const
{
    // The paths are named locals because the project holds bare pointers into them, which must
    // outlive the create call.
    const auto assetFolder = dataFolder + "/hostview_assets";
    const auto icuDataFile = dataFolder + "/icudtl.dat";
    const auto appLibrary = dataFolder + "/app.so";
    std::vector<const char*> arguments;
    for (const auto& argument : entryArguments)
        arguments.push_back(argument.c_str());

    const HostviewProject project{
        .asset_folder = assetFolder.c_str(),
        .icu_data_file = icuDataFile.c_str(),
        .app_library = appLibrary.c_str(),
        .arguments = arguments.data(),
        .argument_count = arguments.size(),
    };
    return hostview_engine_create(&project);
}
