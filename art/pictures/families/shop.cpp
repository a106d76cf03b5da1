// What the shop sells: packs of coins and As, rewards, VIP badges and speed packs.

#include "draw/sources.h"
#include "families/families.h"
#include "motifs/treasure.h"

using namespace Hue;

namespace {

constexpr int packPixels = 256;

// `code` ends the file names, and the two captions go on the ribbons of the VIP badges and the
// speed packs.
struct Language {
    const char* code;
    const char* vip;
    const char* hours;
    /// The zero of the digits that the language writes.
    char16_t zero;
};

constexpr std::array<Language, 4> languages{{
    {"fa", "ویژه", "ساعت", u'۰'},
    {"en", "MEMBER", "HOURS", u'0'},
    {"ar", "مميز", "ساعة", u'0'},
    {"tr", "ÜYE", "SAAT", u'0'},
}};

struct SpeedPack {
    int factor;
    int hours;
    QColor colour;
};

constexpr std::array<SpeedPack, 4> speedPacks{{{2, 15, emerald}, {3, 15, lapis}, {3, 30, plum}, {2, 72, crimson}}};

/// An open chest; `drawContents` paints what rises from it.
void drawChest(Canvas& c, QColor colour, const Canvas::Steps& drawContents)
{
    // The lid and the glow go behind the contents and the front goes over them, so what
    // `drawContents` paints behind the front, from y 4 down, disappears into the chest.
    drawPlate(c, symmetric("M0-38H24C33-38 36-22 32 2H0"), shaded(colour, 0.3), 3);
    c.glow({0, -6}, 42, paleGold);
    drawContents();
    drawPlate(c, symmetric("M0 4H35L32 38H0"), colour, 3.4);
    c.mount(withMirrorImage(rounded({18, 4, 5, 34})), 1);
    c.mount(scalloped(8, 10, 7).translated(0, 17), 1.2);
    drawGem(c, {0, 17}, 3.6, turquoise);
}

void drawCoinHeap(Canvas& c)
{
    // The rows have 3, 4 and 5 coins and span 12(row + 2), so a start at -6(row + 2) centres them:
    // -12 to 12, -18 to 18, -24 to 24. Later rows lie lower and over the earlier ones. Odd coins
    // sit 2 units deeper, which keeps the rows uneven.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < row + 3; ++i)
            c.at({12.0 * i - 6 * (row + 2), -16.0 + 8 * row + 2 * (i % 2)}, 0.19, 40.0 * i - 50, [&] { drawCoin(c); });
}

// `size` runs from 1 to 4: one stack, three stacks, a sack, a chest. The rays strengthen with it
// from 0.2 to 0.8.
void drawCoinPack(Canvas& c, int size)
{
    drawRays(c, {}, 50, faded(paleGold, 0.2 * size));
    // The chest returns early, without the loose coin and the sparkle that the smaller packs
    // share.
    if (size == 4) {
        drawChest(c, crimson, [&] { drawCoinHeap(c); });
        c.onBothSides([&] { c.at({35, 41}, 0.75, [&] { drawCoinStack(c, {}, 4); }); });
        return;
    }
    if (size == 3) {
        // The heap is painted before the sack, so that the coins look out of its mouth.
        c.at({0, -24}, 0.66, [&] { drawCoinHeap(c); });
        c.mount(symmetric("M0-23C8-23 16-26 23-29C22-22 16-18 14-14C34-2 42 38 14 38H0"), 5, enamel(0x8a1830_rgb));
        c.mount(rounded({-17, -17, 34, 5}, 2.5), 1);
        c.onBothSides([&] { c.at({32, 38}, 0.85, [&] { drawCoinStack(c, {}, 4); }); });
    } else {
        if (size == 2) {
            drawCoinStack(c, {0, 10}, 11);
            drawCoinStack(c, {27, 22}, 8);
        }
        drawCoinStack(c, {size == 2 ? -26.0 : -14.0, 22}, 6);
    }
    c.at({size == 1 ? 12.0 : 0.0, size == 2 ? 22.0 : 13.0}, 0.42, [&] { drawCoin(c); });
    drawSparkle(c, {14, 2}, 7);
}

// The pieces stand on an arc round a pivot 70 scaled units below `centre`, 20 degrees apart: two
// are at -10 and 10, five at -40 to 40. At 0 the two offsets cancel out and the piece is at
// `centre` itself.
void drawAsFan(Canvas& c, QPointF centre, double scale, int count)
{
    for (int i = 0; i < count; ++i) {
        const double angle = 20 * (i - (count - 1) / 2.0);
        c.at(centre + (QPointF(0, 70) + polar(70, angle)) * scale, scale, angle - 10, [&] { drawAs(c); });
    }
}

// Sizes 1 to 3 fan out 2, 3 and 5 pieces at scales of 0.67, 0.58 and 0.49, so a fuller fan is
// drawn smaller. Size 4 puts five into the chest.
void drawAsPack(Canvas& c, int size)
{
    drawRays(c, {}, 50, faded(0xd9b3ff_rgb, 0.25 * size));
    if (size == 4)
        drawChest(c, plum, [&] { drawAsFan(c, {0, -16}, 0.42, 5); });
    else
        drawAsFan(c, {0, -3}, 0.76 - 0.09 * size, size == 3 ? 5 : size + 1);
    drawSparkle(c, {20, -26}, 8);
}

void drawDailyReward(Canvas& c)
{
    drawRays(c, {}, 50, paleGold);
    c.mount(rounded({-28, -6, 56, 45}, 3), 3, enamel(crimson));
    c.mount(rounded({-33, -18, 66, 16}, 3), 2.4, enamel(crimson));
    c.mount(withMirrorImage(outline(svg("M0-20C8-46 34-38 20-24C16-20 8-20 0-20"), 5.5)), 1.6);
    // The band covers the middle of the bow, so it has to follow it. It ends at y 39, like the
    // box.
    c.mount(rounded({-6, -22, 12, 61}, 2), 1.6);
    c.at({28, 31}, 0.28, [&] { drawCoin(c); });
}

void drawVideoReward(Canvas& c)
{
    drawRays(c, {}, 50, paleGold);
    drawPlate(c, rounded(centred({0, -4}, 74, 54), 10), lapis, 4);
    c.mount(roundedPolygon(QList<QPointF>{{-11, -21}, {18, -4}, {-11, 13}}, 4), 2);
    c.at({14, 31}, 0.24, [&] { drawCoin(c); });
    c.at({30, 24}, 0.32, [&] { drawCoin(c); });
}

void drawRibbon(Canvas& c, const QString& text, QColor colour, const Material& metal)
{
    drawPlate(c, cartouche(centred({0, 33}, 84, 20)), shaded(colour, 0.35), 2, metal);
    // Persian and Arabic captions get a box 14 high, the others one of 10.
    c.fill(lettering(text, centred({0, 33}, 54, text.isRightToLeft() ? 14 : 10)), ivory);
}

void drawVipBadge(Canvas& c, bool isActive, const QString& caption)
{
    const Material& metal = isActive ? Metal::gold : Metal::iron;
    const QColor colour = isActive ? 0x8a1030_rgb : 0x3a3d46_rgb;
    drawPlate(c, scalloped(16, 42, 36).translated(0, 3), colour, 3.4, metal);
    c.at({0, -31}, 0.46, [&] { drawCrown(c, metal, colour); });
    // The letters share the gold of an active frame, but are silver in an inactive one of iron.
    c.mount(lettering("VIP", centred({0, 4}, 56, 28)), 1.1, isActive ? metal : Metal::silver);
    if (!caption.isEmpty())
        drawRibbon(c, caption, colour, metal);
}

void drawSpeedPack(Canvas& c, const SpeedPack& pack, const Language& language)
{
    QString hours = QString::number(pack.hours);
    // A digit moves to the same distance from the language's own zero: 15 becomes ۱۵ with ۰ and
    // stays 15 with 0. This needs plain digits, so the hours must not be negative: `digitValue`
    // gives -1 for a minus sign. The factor below keeps its Latin digit.
    for (QChar& digit : hours)
        digit = QChar(language.zero + digit.digitValue());
    drawPlate(c, circle({0, -6}, 38), pack.colour, 3.6);
    c.glow({-16, -8}, 26, faded(paleGold, 0.6));
    c.mount(svg("M-11-35L-30-3H-19L-23 20L-3-13H-14Z"), 1.4);
    c.mount(lettering(QString("×%1").arg(pack.factor), centred({14, -14}, 32, 22)), 0.9, enamel(ivory));
    c.mount(lettering("XP", centred({12, 7}, 24, 12)), 0.7);
    drawRibbon(c, hours + ' ' + language.hours, pack.colour, Metal::gold);
}

} // namespace

void addShop(Gallery& gallery)
{
    const auto add = [&](const QString& name, Gallery::Painter painter) {
        gallery.addSquare(name + ".png", packPixels, std::move(painter));
    };
    for (int size = 1; size <= 4; ++size) {
        add(QString("shop/coins_%1").arg(size), [size](Canvas& c) { drawCoinPack(c, size); });
        add(QString("shop/as_%1").arg(size), [size](Canvas& c) { drawAsPack(c, size); });
    }
    add("shop/daily_reward", drawDailyReward);
    add("shop/video_reward", drawVideoReward);
    add("shop/vip", [](Canvas& c) { drawVipBadge(c, true, {}); });

    // The painters hold references to the languages and packs, so both tables must outlive the
    // gallery's writing, as these constants do.
    for (const Language& language : languages) {
        add(QString("vip/active_") + language.code, [&language](Canvas& c) { drawVipBadge(c, true, language.vip); });
        add(QString("vip/inactive_") + language.code, [&language](Canvas& c) { drawVipBadge(c, false, language.vip); });
        for (const SpeedPack& pack : speedPacks)
            add(QString("speeds/%1x_%2h_%3").arg(pack.factor).arg(pack.hours).arg(language.code),
                [&pack, &language](Canvas& c) { drawSpeedPack(c, pack, language); });
    }
    // The positions stand for two times 15 hours and for English. Another order in either table
    // would change this picture without any error.
    add("speeds/2x_15h", [](Canvas& c) { drawSpeedPack(c, speedPacks[0], languages[1]); });
}
