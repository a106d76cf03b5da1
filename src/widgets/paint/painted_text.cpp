/*
 * Paints one line of text as glyph outlines, with blurred shadows below and the fill on top. A
 * change of text, size or font runs measure, which sets the implicit size; drawing then fits that
 * size into the item, so it relies on measure having run. Both take their font from font(), which
 * keeps the measured width and the drawn glyphs in step.
 */
#include "widgets/paint/painted_text.h"

#include "core/text/outside_text.h"
#include "widgets/paint/blur.h"
#include "widgets/paint/paint.h"
#include "widgets/theme/app_fonts.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace {

// Glyphs are laid out at this size and scaled, since a font's pixel size cannot be fractional.
constexpr int layoutSize = 64;
constexpr double lineHeight = 1.25;
constexpr double baselineBelowCentre = 0.31;

} // namespace

PaintedText::PaintedText(QQuickItem* parent)
    : RasterItem(parent)
{
    for (const auto signal : {&PaintedText::textChanged, &PaintedText::sizeChanged, &PaintedText::fontChanged})
        connect(this, signal, this, &PaintedText::measure);
}

void PaintedText::setText(const QString& text)
{
    // The bounded text is compared, so a new text whose kept part is the same raises no signal.
    if (auto kept = OutsideText::bounded(text, OutsideText::longestLine); kept != m_text) {
        m_text = std::move(kept);
        Q_EMIT textChanged();
    }
}

QFont PaintedText::font() const
{
    QFont font(AppFonts::text());
    font.setPixelSize(layoutSize);
    font.setWeight(static_cast<QFont::Weight>(m_weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    // Spacing would tear joined Persian and Arabic letters apart.
    if (m_letterSpacing != 0 && !m_text.isRightToLeft())
        font.setLetterSpacing(QFont::AbsoluteSpacing, m_letterSpacing * layoutSize / m_size);
    return font;
}

void PaintedText::measure()
{
    const double advance = QFontMetricsF(font()).horizontalAdvance(m_text) * m_size / layoutSize;
    setImplicitSize(std::ceil(advance), std::ceil(m_size * lineHeight));
    // Needed even when the implicit size stays the same: the geometry then does not change, though
    // the glyphs may.
    polish();
}

void PaintedText::describeLook(QDataStream& key) const
{
    key << m_text << m_size << m_weight << m_letterSpacing;
    describe(key, QVariantList{m_fill, m_shadows});
}

RasterItem::Drawing PaintedText::drawing() const
{
    if (implicitWidth() <= 0)
        return {};
    // Text 200 wide in an item 100 wide is shrunk by 0.5; text with room to spare is not enlarged.
    const double shrink = std::min({1.0, width() / implicitWidth(), height() / implicitHeight()});
    const double scale = shrink * m_size / layoutSize;
    QRectF box(0, 0, implicitWidth() * shrink, implicitHeight() * shrink);
    box.moveCenter({width() / 2, height() / 2});

    const QFontMetricsF metrics(font());
    QPainterPath glyphs;
    // Letter outlines can overlap, and the default odd-even rule would leave holes there.
    glyphs.setFillRule(Qt::WindingFill);
    glyphs.addText(-metrics.horizontalAdvance(m_text) / 2, baselineBelowCentre * layoutSize, font(), m_text);
    // The scaling applies first, about the origin on which the glyphs were centred, and the move
    // to the box follows.
    glyphs = QTransform::fromTranslate(box.center().x(), box.center().y()).scale(scale, scale).map(glyphs);

    const auto shadows = shadowsIn(m_shadows);
    // At size 12 the overhang is 4, and a shadow that reaches 10 raises the bleed to 14.
    const double overhang = m_size / 3;
    double bleed = overhang;
    for (const auto& shadow : shadows)
        bleed = std::max(bleed, overhang + shadow.reach());

    const auto paint = [=, fills = brushesFor(m_fill, box)](QPainter& painter) {
        for (const auto& shadow : shadows) {
            drawBlurred(painter, box.adjusted(-bleed, -bleed, bleed, bleed), shadow.sigma(), shadow.color,
                        [&](QPainter& mask) { mask.fillPath(glyphs.translated(shadow.offset), Qt::black); });
        }
        for (const auto& brush : fills)
            painter.fillPath(glyphs, brush);
    };
    return {.bleed = bleed, .paint = paint};
}
