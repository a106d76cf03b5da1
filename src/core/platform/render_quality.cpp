#include "core/platform/render_quality.h"

#include "core/platform/screen_info.h"

#include <QtMath>

int decodeWidthFor(double logicalWidth, double devicePixelRatio, double scaleHeadroom)
{
    constexpr int step = 32;
    return (qCeil(logicalWidth * devicePixelRatio * scaleHeadroom) + step - 1) / step * step;
}

bool RenderQuality::reducedEffects()
{
    constexpr int veryLargeSide = 2800;
    const auto* screen = Platform::find<ScreenInfo>();
    if (!screen)
        return false;
    const auto size = screen->physicalSize();
    return screen->animationsDisabled() || std::max(size.width(), size.height()) >= veryLargeSide;
}
