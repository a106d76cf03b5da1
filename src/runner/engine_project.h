// What the engine is to run: the contents of a data folder, with the entry arguments.
#pragma once

#include "hostview.h"

#include <memory>
#include <string>
#include <vector>

struct ViewControllerDeleter {
    void operator()(HostviewController* controller) const { hostview_controller_destroy(controller); }
};

using ViewController = std::unique_ptr<HostviewController, ViewControllerDeleter>;

struct EngineProject {
    std::string dataFolder = "data";
    std::vector<std::string> entryArguments;

    // Null on failure. The engine is to be handed to a view controller, which owns it.
    HostviewEngine* createEngine() const;
};
