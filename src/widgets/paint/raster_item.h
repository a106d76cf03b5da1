// The base of items that are painted once, at device pixels, and from then on only composed.
#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickItem>

// Items that look alike share one texture, and an item lets its image go once the texture holds it; the image cache
// keeps the recent ones for the next item that looks the same. Moving, scaling, turning and fading cost nothing, but a
// change of size or look paints anew: animate the former.
class RasterItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    // Device pixels painted for each one shown; above 1 for an item that is going to be scaled up.
    Q_PROPERTY(double resolution MEMBER m_resolution NOTIFY lookChanged)
    // Paints on a worker thread, and shows the old image until the new one is ready. Without it an item is painted at
    // once while the frame has time for it.
    Q_PROPERTY(bool asynchronous MEMBER m_asynchronous NOTIFY lookChanged)
    // False while the image shown is of an older look, or there is none yet: an item painted on a worker thread can
    // stay hidden until then.
    Q_PROPERTY(bool current READ isCurrent NOTIFY currentChanged)

public:
    explicit RasterItem(QQuickItem* parent = nullptr);

    // An item that has not yet been asked for a look has nothing to show either.
    bool isCurrent() const { return !m_wantedKey.isEmpty() && m_shownKey == m_wantedKey; }

    // Gives back the texture of an item that nobody sees, as under a page that has long covered it. When it is seen
    // again it paints anew, and is not current until it has.
    void letGo();

Q_SIGNALS:
    void lookChanged();
    void currentChanged();

protected:
    struct Drawing {
        // How far it reaches beyond the item on every side.
        double bleed = 0;
        // It covers every pixel of the item, and nothing beyond.
        bool opaque = false;
        // Paints in item coordinates. It may run on another thread, so it must hold copies of what it uses.
        std::function<void(QPainter&)> paint;
    };

    // Writes everything that the drawing depends on, apart from the item's size.
    virtual void describeLook(QDataStream& key) const = 0;
    virtual Drawing drawing() const = 0;

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    void present(const QByteArray& key, const QImage& image);
    void want(QByteArray key);
    // The image may be null when a texture of that look is live.
    void show(const QByteArray& key, const QImage& image, QSize pixels, int margin);

    double m_resolution = 1;
    bool m_asynchronous = false;
    QByteArray m_wantedKey;
    // What the texture shows, and the image until the texture is made from it.
    QByteArray m_shownKey;
    QImage m_image;
    QSize m_pixels;
    int m_margin = 0;
    // Set when the texture went before the item could show it again, so that the same look is painted anew.
    bool m_repaint = false;
};
