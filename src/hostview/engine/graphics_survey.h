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
