// What the system tells of its graphics without making a context: enough to settle which renderer draws the view, or
// the devices under which the answer that a context once gave is kept. Plain C++, so that the Windows side builds
// without Qt too.
#pragma once

#include <optional>
#include <string>

enum class Renderer { gpu, software };

struct GraphicsSurvey {
    std::optional<Renderer> settled;
    // Why it is settled, in UTF-8.
    std::string reason;
    // Names the graphics devices and the display, while nothing is settled.
    std::string devices;
};

GraphicsSurvey surveyGraphics();

// Whether the adapter that DXGI describes on Windows draws on the processor: flagged as software, or the basic render
// driver that Windows puts in place of a missing or broken graphics card.
constexpr bool isSoftwareAdapter(bool flaggedSoftware, unsigned vendorId, unsigned deviceId)
{
    constexpr unsigned basicRenderVendor = 0x1414;
    constexpr unsigned basicRenderDevice = 0x8c;
    return flaggedSoftware || (vendorId == basicRenderVendor && deviceId == basicRenderDevice);
}
