/*
 * Picks maximum content widths from the window's orientation and size class. The methods that take
 * an available width never return more than it, so callers can use the result directly.
 */
#include "widgets/theme/app_metrics.h"

#include "core/platform/render_quality.h"

double AppBreakpoints::dialogMaxWidth(bool wide) const
{
    // A portrait window below medium gives the dialog its full width, whatever wide says.
    if (!isLandscape() && !isMedium())
        return size.width();
    return wide ? 480 : 420;
}

double AppBreakpoints::profileContentMaxWidth(double available) const
{
    if (!isLandscape())
        return std::min(available, plainPageMaxWidth());
    return isCompact() ? available : std::min(available, isWide() ? 760.0 : 520.0);
}

double AppBreakpoints::gameLobbyContentMaxWidth(double available) const
{
    if (isCompact())
        return available;
    return std::min(available, !isLandscape() ? 520.0 : isWide() ? 820.0 : 500.0);
}

double AppBreakpoints::gameplayLevelsGridMaxWidth(double availableWidth, double availableHeight) const
{
    if (!isLandscape())
        return std::min(availableWidth, plainPageMaxWidth());

    constexpr double cardAspect = 370.0 / 422;
    constexpr double gap = 10;
    constexpr double verticalMargins = 20;
    constexpr double horizontalMargins = 32;
    double cap = std::min(availableWidth, isWide() ? 500.0 : isCompact() ? 340.0 : 380.0);
    // Limits the width by the height of two rows: 330 leaves (330 - 20 - 10) / 2 = 150 for a card,
    // so two columns take about 263 + 10 + 32 = 305. The last line widens that by 1.2 to 366. At a
    // height of 30 or less this limit is left out, as it would be meaningless.
    if (const double cardHeight = (availableHeight - verticalMargins - gap) / 2; cardHeight > 0)
        cap = std::min(cap, 2 * cardHeight * cardAspect + gap + horizontalMargins);
    return std::min(availableWidth, 1.2 * cap);
}

double AppBreakpoints::hokmPlayTableMaxWidth(double available) const
{
    // The height can decide before the fixed limit does: a wide window 700 high allows 1.85 * 700
    // = 1295, not 1400.
    return isMedium() ? std::min({available, isWide() ? 1400.0 : 920.0, 1.85 * size.height()}) : available;
}

bool Metrics::reducedEffects() const
{
    return RenderQuality::reducedEffects();
}
