/*
 * Fits a picture into its item, cuts it to an outline and paints it over its shadows. Size and
 * opacity come from a remembered look at the file's header, which is enough for the layout and for
 * available and aspectRatio. Decoding waits for the paint function; as that may run on a worker,
 * drawing resolves both paths and copies the members beforehand.
 */
#include "widgets/paint/picture.h"

#include "core/data/assets.h"
#include "core/process_wide.h"
#include "widgets/paint/blur.h"
#include "widgets/paint/paint.h"

#include <QImageReader>

namespace {

struct PictureFile {
    QString path;
    QSize size;
    bool opaque = false;
};

// Reads only the file's header, and only once.
PictureFile fileOf(const QString& asset)
{
    auto& files = processWide<QHash<QString, PictureFile>>();
    if (const auto known = files.constFind(asset); known != files.constEnd())
        return *known;
    // An asset that does not resolve is remembered too, with an empty size, which the callers take
    // to mean unusable.
    PictureFile file;
    if (const auto path = Assets::resolve(asset)) {
        QImageReader reader(*path);
        file = {.path = *path, .size = reader.size(), .opaque = reader.imageFormat() == QImage::Format_RGB32};
    }
    return *files.insert(asset, file);
}

PictureFile firstUsable(const QString& asset, const QString& fallback)
{
    const auto file = fileOf(asset);
    return file.size.isEmpty() ? fileOf(fallback) : file;
}

QRectF placed(QSizeF picture, const QRectF& box, Picture::Fit fit)
{
    // The order must match the values of Picture::Fit. For a 100x50 picture in a 200x200 box,
    // Contain gives 200x100, Cover 400x200 and Stretch 200x200.
    const auto mode = std::array{Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio}[fit];
    QRectF area({}, picture.scaled(box.size(), mode));
    area.moveCenter(box.center());
    return area;
}

QImage recoloured(QImage image, bool grayscale, const QColor& tint)
{
    if (!grayscale && !tint.isValid())
        return image;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QImage gray = grayscale ? image.convertToFormat(QImage::Format_Grayscale8) : QImage();
    QPainter painter(&image);
    // This mode keeps the image's own alpha, so the grey copy, which has none, and the tint both
    // leave transparent pixels clear.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(0, 0, gray);
    if (tint.isValid())
        painter.fillRect(image.rect(), tint);
    return image;
}

} // namespace

Picture::Picture(QQuickItem* parent)
    : RasterItem(parent)
{
    connect(this, &Picture::sourceChanged, this, &QQuickItem::polish);
}

bool Picture::available() const
{
    return !firstUsable(m_asset, m_fallback).size.isEmpty();
}

double Picture::aspectRatio() const
{
    const QSizeF natural = firstUsable(m_asset, m_fallback).size;
    return natural.isEmpty() ? 1 : natural.width() / natural.height();
}

void Picture::describeLook(QDataStream& key) const
{
    key << m_asset << m_fallback << m_fit << m_shape << m_radius << m_tint << m_grayscale;
    describe(key, m_shadows);
}

RasterItem::Drawing Picture::drawing() const
{
    const auto file = firstUsable(m_asset, m_fallback);
    if (file.size.isEmpty())
        return {};

    const QRectF box({}, size());
    const QRectF area = placed(file.size, box, m_fit);
    const auto shadows = shadowsIn(m_shadows);
    double bleed = 0;
    for (const auto& shadow : shadows)
        bleed = std::max(bleed, shadow.reach());

    const auto paint = [=, outline = Outline::path(m_shape, area & box, m_radius), fallback = fileOf(m_fallback).path,
                        grayscale = m_grayscale, tint = m_tint](QPainter& painter) {
        // A readable header does not promise that the pixels decode, so the fallback gets its
        // chance here as well.
        QImage image(file.path);
        if (image.isNull() && (fallback.isEmpty() || !image.load(fallback)))
            return;
        // Scaled beforehand, because the painter's own filter loses detail when it shrinks by more than half.
        const QSize pixels = painter.deviceTransform().mapRect(area).size().toSize().expandedTo({1, 1});
        QBrush brush(
            recoloured(image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), grayscale, tint));
        // The brush is measured in image pixels: an area 100 wide that was scaled to 200 pixels
        // needs a factor of 0.5 to fit item coordinates.
        brush.setTransform(QTransform::fromTranslate(area.x(), area.y())
                               .scale(area.width() / pixels.width(), area.height() / pixels.height()));
        for (const auto& shadow : shadows) {
            drawBlurred(painter, box.adjusted(-bleed, -bleed, bleed, bleed), shadow.sigma(), shadow.color,
                        [&](QPainter& mask) {
                            // Moving the painter shifts outline and brush together, so the shadow
                            // follows the picture's own transparency.
                            mask.translate(shadow.offset);
                            mask.fillPath(outline, brush);
                        });
        }
        painter.fillPath(outline, brush);
    };
    // An opaque item is painted without margin or alpha, so this must be false where part of the
    // item could stay bare, as beside a contained picture or outside a cut corner.
    const bool fillsItem = m_fit != Contain && m_shape == Outline::Rounded && m_radius == 0;
    return {.bleed = bleed, .opaque = file.opaque && fillsItem && shadows.isEmpty(), .paint = paint};
}
