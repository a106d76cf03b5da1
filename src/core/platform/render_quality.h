// How much the display is asked to draw.
#pragma once

// The width in device pixels at which to decode a picture: a multiple of 32, so that close sizes share one decoding.
int decodeWidthFor(double logicalWidth, double devicePixelRatio, double scaleHeadroom = 1.3);

namespace RenderQuality {

// Whether to drop the heavier effects: on very large displays, and when the user has turned animations off.
bool reducedEffects();

} // namespace RenderQuality
