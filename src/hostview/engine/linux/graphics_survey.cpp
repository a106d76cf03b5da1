#include "hostview/engine/linux/graphics_survey_linux.h"

#include <cstdlib>
#include <set>

namespace {

namespace fs = std::filesystem;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// What steers the OpenGL that a context gets on the same devices: Mesa's own rasteriser or driver asked for, another
// vendor's library, or another way of Qt's to the display.
constexpr const char* steering[] = {
    "LIBGL_ALWAYS_SOFTWARE",     "GALLIUM_DRIVER",  "MESA_LOADER_DRIVER_OVERRIDE",
    "__GLX_VENDOR_LIBRARY_NAME", "QT_QPA_PLATFORM", "QT_XCB_GL_INTEGRATION",
    "QSG_RHI_BACKEND",
};

} // namespace

// Mesa draws on a graphics card only through a render node of the kernel's; without one, as in most virtual machines,
// its OpenGL can only be a rasteriser on the processor. NVIDIA's own driver draws through devices of its own, with or
// without a node. Where there are devices, the display decides too: a virtual or remote X server draws on the processor
// all the same, which only a context can tell.
GraphicsSurvey surveyGraphicsUnder(const fs::path& root)
{
    std::set<std::string> nodes;
    std::error_code failed;
    for (const auto& entry : fs::directory_iterator(root / "dev/dri", failed)) {
        const auto name = entry.path().filename().string();
        if (!name.starts_with("renderD"))
            continue;
        const auto driver = fs::read_symlink(root / "sys/class/drm" / name / "device/driver", failed);
        nodes.insert(name + '=' + (failed ? "unknown" : driver.filename().string()));
    }
    if (fs::exists(root / "dev/nvidia0", failed))
        nodes.insert("nvidia0=nvidia");
    if (nodes.empty())
        return {.settled = Renderer::software, .reason = "there is no graphics device"};

    std::string devices;
    for (const auto& node : nodes)
        devices += node + ' ';
    devices += "display=" + environment("WAYLAND_DISPLAY") + environment("DISPLAY");
    for (const char* name : steering) {
        if (const auto value = environment(name); !value.empty())
            devices += std::string(" ") + name + '=' + value;
    }
    return {.devices = devices};
}

GraphicsSurvey surveyGraphics()
{
    return surveyGraphicsUnder("/");
}
