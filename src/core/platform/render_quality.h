// How much the display is asked to draw.
#pragma once

namespace RenderQuality {

// Whether to drop the heavier effects: on very large displays, and when the user has turned animations off.
bool reducedEffects();

} // namespace RenderQuality
