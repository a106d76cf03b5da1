/*
 * Builds a level's palette from a fixed table of asset names and colours. LevelPalette::of() picks
 * the row, then a private table overwrites the gradient, panel and accent but keeps the level's
 * images. The felt colours are blended from panel and accent at each call, so they follow that
 * overwrite.
 */
#include "widgets/theme/level_palette.h"

namespace {

constexpr double desktopBackgroundFrom = 600;

struct LevelLook {
    const char* icon;
    const char* matchingBackground;
    const char* table;
    // Read without alpha, whereas `panel` keeps its own: 0xF0 is 240 / 255, about 94 % opaque.
    std::array<QRgb, 3> gradient;
    QRgb panel;
    QRgb accent;
};

// LevelPalette::of() uses level.id as the index, so the rows must stand in the order of its
// values.
constexpr std::array<LevelLook, 4> looks{{
    {"gameplay_beginner",
     "green_matching_beginner",
     "green",
     {0xFF5CFF7A, 0xFFE8FFE8, 0xFF3DDB5E},
     0xF00A2A0A,
     0xFF4DF04D},
    {"gameplay_advanced",
     "blue_matching_game_profesional",
     "blue",
     {0xFF4FC3FF, 0xFFE8F8FF, 0xFF1E9BFF},
     0xEF0A1A3A,
     0xFF4FC3FF},
    {"gameplay_bi_raghib",
     "red_matching_unrivaled",
     "red",
     {0xFFFF4D4D, 0xFFFFE8E8, 0xFFE02020},
     0xEB2A0808,
     0xFFFF4D4D},
    {"gameplay_veltorane_hokm",
     "gold_matching_quendals_of_hokm",
     "golden_charcoal",
     {0xFFFFD54F, 0xFFFFF8E1, 0xFFD4AF37},
     0xEC241E0C,
     0xFFD4AF37},
}};

QColor towardsWhite(QColor colour, double share)
{
    // Share 0.35 takes a channel of 107 to 107 + 148 × 0.35 = 158.8, rounded to 159.
    const auto mix = [share](int channel) { return static_cast<int>(std::lround(channel + (255 - channel) * share)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

// Brown wood on green felt.
void paintAsPrivateTable(LevelPalette& palette)
{
    const QColor green(0xFF2D6B45);
    palette.gradient = {QColor(0xFF8B5A2B), towardsWhite(green, 0.35), green};
    palette.panelColor = QColor(0xFF1A4D2E);
    palette.accent = QColor(0xFF8B5A2B);
}

QColor mixed(const QColor& from, const QColor& to, float share)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share), std::lerp(from.alphaF(), to.alphaF(), share));
}

QColor blendedOver(const QColor& top, float opacity, const QColor& ground)
{
    // Both layers add to the alpha: opacity 0.24 over a ground of 0.941 gives 0.24 + 0.941 × 0.76
    // = 0.955, and the top's share of the colour is 0.24 / 0.955 = 0.251. The top's own alpha is
    // ignored. Opacity and ground alpha must not both be 0, or the share divides by zero.
    const float alpha = opacity + ground.alphaF() * (1 - opacity);
    auto blended = mixed(ground, top, opacity / alpha);
    blended.setAlphaF(alpha);
    return blended;
}

} // namespace

LevelPalette LevelPalette::of(const GameplayLevel& level)
{
    const auto& look = looks[static_cast<std::size_t>(level.id)];
    LevelPalette palette{
        .iconAsset = QString("assets/images/vectors/%1.png").arg(look.icon),
        .gradient = {QColor(look.gradient[0]), QColor(look.gradient[1]), QColor(look.gradient[2])},
        .panelColor = QColor::fromRgba(look.panel),
        .accent = QColor::fromRgba(look.accent),
        .playTableAsset = QString("assets/images/tables/table_%1.png").arg(look.table),
        .matchingBackground = look.matchingBackground,
    };
    if (level.isPrivateTable)
        paintAsPrivateTable(palette);
    return palette;
}

QString LevelPalette::matchingBackgroundAsset(double availableWidth) const
{
    // A width of exactly 600 already takes the desktop picture.
    return QString("assets/images/backgrounds/%1/%2.jpg")
        .arg(availableWidth >= desktopBackgroundFrom ? "desktop" : "mobile", matchingBackground);
}

QColor LevelPalette::playTableFelt() const
{
    return blendedOver(accent, 0.24F, panelColor);
}

QColor LevelPalette::playTableFeltHighlight() const
{
    // The accent enters twice: 12 % into the ground, then 38 % over it.
    return blendedOver(accent, 0.38F, mixed(panelColor, accent, 0.12F));
}
