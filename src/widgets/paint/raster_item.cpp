#include "widgets/paint/raster_item.h"

#include "core/async/frames.h"
#include "core/process_wide.h"
#include "widgets/paint/image_cache.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>

namespace {

struct LiveTexture {
    std::weak_ptr<QSGTexture> texture;
    QSize pixels;
    int margin = 0;
};

// The textures that items show, by the key of their look. They are made and let go on the render thread; the interface
// thread only asks after them, so as not to paint again a look that is already shown.
struct LiveTextures {
    QMutex lock;
    QHash<QByteArray, LiveTexture> byLook;
};

std::optional<LiveTexture> liveTexture(const QByteArray& key)
{
    auto& live = processWide<LiveTextures>();
    const QMutexLocker hold(&live.lock);
    const auto found = live.byLook.constFind(key);
    if (found == live.byLook.constEnd() || found->texture.expired())
        return std::nullopt;
    return *found;
}

// Lives and dies on the render thread, as textures must. Items of one look share one texture.
class SharedImageNode final : public QSGNode {
public:
    explicit SharedImageNode(QQuickWindow& window)
        : m_window(window)
        , m_quad(window.createImageNode())
    {
        m_quad->setFiltering(QSGTexture::Linear);
    }

    // Until it is first shown the quad is not a child, which the node would delete with itself.
    ~SharedImageNode() override
    {
        if (!m_quad->parent())
            delete m_quad;
    }

    SharedImageNode(const SharedImageNode&) = delete;
    SharedImageNode& operator=(const SharedImageNode&) = delete;

    // The image may be null when the texture of that look is live; false when neither is there to show.
    bool show(const QByteArray& key, const QImage& image, QSize pixels, const QRectF& area)
    {
        if (key != m_key) {
            auto texture = textureFor(key, image);
            if (!texture)
                return false;
            m_quad->setTexture(texture.get());
            m_quad->setSourceRect(QRect({}, pixels));
            m_texture = std::move(texture);
            m_key = key;
        }
        m_quad->setRect(area);
        if (!m_quad->parent())
            appendChildNode(m_quad);
        return true;
    }

private:
    std::shared_ptr<QSGTexture> textureFor(const QByteArray& key, const QImage& image) const
    {
        auto& live = processWide<LiveTextures>();
        const QMutexLocker hold(&live.lock);
        auto texture = live.byLook.value(key).texture.lock();
        if (!texture && !image.isNull()) {
            texture.reset(m_window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas),
                          [&live, key](QSGTexture* unused) {
                              const QMutexLocker hold(&live.lock);
                              if (live.byLook.value(key).texture.expired())
                                  live.byLook.remove(key);
                              delete unused;
                          });
            live.byLook.insert(key, {.texture = texture, .pixels = image.size(), .margin = image.offset().x()});
        }
        return texture;
    }

    QQuickWindow& m_window;
    QSGImageNode* m_quad;
    QByteArray m_key;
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
    if (m_wantedKey == key && !std::exchange(m_repaint, false))
        return;
    want(key);
    if (const auto live = liveTexture(key))
        return show(key, {}, live->pixels, live->margin);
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

void RasterItem::letGo()
{
    if (m_shownKey.isEmpty())
        return;
    // No look has this key, so the item is not current until it has painted again.
    want("let go");
    m_image = QImage();
    m_shownKey.clear();
    update();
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
    if (key == m_wantedKey)
        show(key, image, image.size(), image.offset().x());
}

void RasterItem::show(const QByteArray& key, const QImage& image, QSize pixels, int margin)
{
    const bool wasCurrent = isCurrent();
    m_shownKey = key;
    m_image = image;
    m_pixels = pixels;
    m_margin = margin;
    update();
    if (isCurrent() != wasCurrent)
        Q_EMIT currentChanged();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (m_shownKey.isEmpty() || m_pixels.isEmpty() || size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<SharedImageNode*>(oldNode) : new SharedImageNode(*window());
    const double dx = m_margin * width() / (m_pixels.width() - 2 * m_margin);
    const double dy = m_margin * height() / (m_pixels.height() - 2 * m_margin);
    const QRectF area = QRectF({}, size()).adjusted(-dx, -dy, dx, dy);
    // The texture may have gone with the last item that showed it after this one let its image go. The interface
    // thread waits while this runs, so the cache can be asked; failing that, the item paints anew.
    if (!node->show(m_shownKey, m_image, m_pixels, area)
        && !node->show(m_shownKey, ImageCache::find(m_shownKey), m_pixels, area)) {
        // Nothing is drawn until it has painted anew, so it is not current meanwhile. The interface thread waits while
        // this runs, so the key may be changed here, but the signal must come from that thread.
        m_repaint = true;
        m_shownKey.clear();
        QMetaObject::invokeMethod(
            this,
            [this] {
                Q_EMIT currentChanged();
                polish();
            },
            Qt::QueuedConnection);
        delete node;
        return nullptr;
    }
    // The texture holds the pixels from now on; where it lives in main memory, a second copy would only double them.
    m_image = QImage();
    return node;
}
