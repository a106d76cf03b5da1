// Colours, gradients and materials: what shapes are filled with.
#pragma once

#include <QBrush>
#include <QColor>

#include <array>
#include <initializer_list>

constexpr QColor operator""_rgb(unsigned long long value)
{
    return {int(value >> 16 & 255), int(value >> 8 & 255), int(value & 255)};
}

namespace Hue {
constexpr QColor black = 0x000000_rgb;
constexpr QColor white = 0xffffff_rgb;
constexpr QColor ink = 0x24160f_rgb;
constexpr QColor ivory = 0xfff9ea_rgb;
constexpr QColor gold = 0xe0b04c_rgb;
constexpr QColor paleGold = 0xffe9a6_rgb;
constexpr QColor bronze = 0x9a6a1e_rgb;
constexpr QColor lamplight = 0xffb84d_rgb;
constexpr QColor crimson = 0xb3182b_rgb;
constexpr QColor wine = 0x6e1226_rgb;
constexpr QColor lapis = 0x1c449c_rgb;
constexpr QColor navy = 0x12224e_rgb;
constexpr QColor turquoise = 0x1aa5a8_rgb;
constexpr QColor emerald = 0x14794a_rgb;
constexpr QColor plum = 0x5e2a84_rgb;
constexpr QColor saffron = 0xe08a1a_rgb;
constexpr QColor rose = 0xd4547c_rgb;
constexpr QColor charcoal = 0x2a2a31_rgb;
} // namespace Hue

QColor mixed(QColor from, QColor to, double amount);
QColor faded(QColor colour, double opacity);
QColor shaded(QColor colour, double amount);
QColor lit(QColor colour, double amount);

/// The colours of a gradient are spaced evenly.
QBrush linear(QPointF from, QPointF to, std::initializer_list<QColor> colours);
QBrush vertical(double top, double bottom, std::initializer_list<QColor> colours);
QBrush radial(QPointF centre, double radius, std::initializer_list<QColor> colours);

/// How a raised surface looks, from the side that faces away from the light to its brightest glint.
using Material = std::array<QColor, 5>;

namespace Metal {
constexpr Material gold{0x3d2205_rgb, 0x9a6214_rgb, 0xe2ab3a_rgb, 0xffe38f_rgb, 0xfffdf0_rgb};
constexpr Material silver{0x232833_rgb, 0x6b7585_rgb, 0xb9c2cf_rgb, 0xe9eef5_rgb, 0xffffff_rgb};
constexpr Material copper{0x2e1206_rgb, 0x7c3a17_rgb, 0xc4733c_rgb, 0xf0b384_rgb, 0xfff0df_rgb};
constexpr Material iron{0x0f1116_rgb, 0x363b46_rgb, 0x6a7280_rgb, 0x9ea7b5_rgb, 0xdde3ec_rgb};
} // namespace Metal

Material enamel(QColor colour);
