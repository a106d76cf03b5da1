#include "widgets/paint/raster_item.h"

#include "core/async/frames.h"
#include "core/process_wide.h"
#include "widgets/paint/image_cache.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>

namespace {

// Lives and dies on the render thread, as textures must.
class SharedImageNode final : public QSGNode {
public:
    explicit SharedImageNode(QQuickWindow& window)
        : m_window(window)
        , m_quad(window.createImageNode())
    {
        m_quad->setFiltering(QSGTexture::Linear);
    }

    void show(const QImage& image, const QRectF& area)
    {
        if (auto texture = textureFor(image); texture != m_texture) {
            m_quad->setTexture(texture.get());
            m_quad->setSourceRect(image.rect());
            m_texture = std::move(texture);
        }
        m_quad->setRect(area);
        if (!m_quad->parent())
            appendChildNode(m_quad);
    }

private:
    std::shared_ptr<QSGTexture> textureFor(const QImage& image) const
    {
        auto& textures = processWide<QHash<qint64, std::weak_ptr<QSGTexture>>>();
        const qint64 key = image.cacheKey();
        auto texture = textures.value(key).lock();
        if (!texture) {
            texture.reset(m_window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas),
                          [&textures, key](QSGTexture* unused) {
                              textures.remove(key);
                              delete unused;
                          });
            textures.insert(key, texture);
        }
        return texture;
    }

    QQuickWindow& m_window;
    QSGImageNode* m_quad;
    std::shared_ptr<QSGTexture> m_texture;
};

// The image's offset records the margin round the item's own pixels.
QImage render(QSizeF size, double scale, double bleed, bool opaque, const std::function<void(QPainter&)>& paint)
{
    const QSize pixels = (size * scale).toSize().expandedTo({1, 1});
    // One clear pixel all round keeps the edges smooth when the item is turned.
    const int margin = opaque ? 0 : qCeil(bleed * scale) + 1;
    QImage image(pixels.grownBy({margin, margin, margin, margin}),
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(opaque ? Qt::black : Qt::transparent);
    image.setOffset({margin, margin});

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(margin, margin);
    painter.scale(pixels.width() / size.width(), pixels.height() / size.height());
    paint(painter);
    return image;
}

// Painting holds up the frame that it is for, so the interface thread paints for at most this long a frame. What does
// not fit, as when a page brings many pictures at once, is painted on a worker and shows a frame or two later.
constexpr Milliseconds paintingBudget = 4ms;

struct PaintingFrame {
    std::optional<Milliseconds> started;
};

bool fitsThisFrame()
{
    auto& frame = processWide<PaintingFrame>().started;
    const auto now = Clock::elapsed();
    if (!frame || now - *frame >= Frames::interval)
        frame = now;
    return now - *frame < paintingBudget;
}

} // namespace

RasterItem::RasterItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &RasterItem::lookChanged, this, &QQuickItem::polish);
}

void RasterItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        polish();
        update();
    }
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        polish();
}

void RasterItem::updatePolish()
{
    if (!isVisible() || size().isEmpty())
        return;

    const double scale = window()->effectiveDevicePixelRatio() * m_resolution;
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream << typeid(*this).name() << size() << scale;
    describeLook(stream);
    if (m_wantedKey == key)
        return;
    want(key);
    if (const auto cached = ImageCache::find(key); !cached.isNull())
        return present(key, cached);

    const auto paint = [size = size(), scale, drawing = drawing()] {
        return drawing.paint ? render(size, scale, drawing.bleed, drawing.opaque, drawing.paint) : QImage();
    };
    if (!m_asynchronous && fitsThisFrame())
        return present(key, paint());
    QThreadPool::globalInstance()->start([self = QPointer(this), key, paint] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, key, image = paint()] {
            if (self)
                self->present(key, image);
        });
    });
}

void RasterItem::want(QByteArray key)
{
    const bool wasCurrent = isCurrent();
    m_wantedKey = std::move(key);
    if (isCurrent() != wasCurrent)
        Q_EMIT currentChanged();
}

void RasterItem::present(const QByteArray& key, const QImage& image)
{
    if (!image.isNull())
        ImageCache::insert(key, image);
    if (key != m_wantedKey)
        return;
    m_image = image;
    const bool wasCurrent = std::exchange(m_shownKey, key) == key;
    update();
    if (!wasCurrent)
        Q_EMIT currentChanged();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (m_image.isNull() || size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<SharedImageNode*>(oldNode) : new SharedImageNode(*window());
    const int margin = m_image.offset().x();
    const double dx = margin * width() / (m_image.width() - 2 * margin);
    const double dy = margin * height() / (m_image.height() - 2 * margin);
    node->show(m_image, QRectF({}, size()).adjusted(-dx, -dy, dx, dy));
    return node;
}
