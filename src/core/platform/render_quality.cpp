/*
 * Judges the display afresh on each call, and keeps full effects when no plug-in provides a
 * ScreenInfo.
 */
#include "core/platform/render_quality.h"

#include "core/platform/screen_info.h"

bool RenderQuality::reducedEffects()
{
    constexpr int veryLargeSide = 2800;
    const auto* screen = Platform::find<ScreenInfo>();
    if (!screen)
        return false;
    const auto size = screen->physicalSize();
    // The longer side decides in either orientation, and exactly 2800 already counts as very
    // large.
    return screen->animationsDisabled() || std::max(size.width(), size.height()) >= veryLargeSide;
}
