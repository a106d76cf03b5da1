#include "hostview/engine/graphics_survey.h"

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

// Mesa draws on a graphics card only through a render node of the kernel's; without one, as in most virtual machines,
// its OpenGL can only be a rasteriser on the processor. Where there are nodes, the display decides too: a virtual or
// remote X server draws on the processor all the same, which only a context can tell.
GraphicsSurvey surveyGraphics()
{
    std::set<std::string> nodes;
    std::error_code failed;
    for (const auto& entry : fs::directory_iterator("/dev/dri", failed)) {
        const auto name = entry.path().filename().string();
        if (!name.starts_with("renderD"))
            continue;
        const auto driver = fs::read_symlink("/sys/class/drm/" + name + "/device/driver", failed);
        nodes.insert(name + '=' + (failed ? "unknown" : driver.filename().string()));
    }
    if (nodes.empty())
        return {.settled = Renderer::software, .reason = "there is no graphics device"};

    std::string devices;
    for (const auto& node : nodes)
        devices += node + ' ';
    return {.devices = devices + "display=" + environment("WAYLAND_DISPLAY") + environment("DISPLAY")};
}
