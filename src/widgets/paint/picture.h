// A picture of the asset folder, decoded at the device pixels it is shown with. A missing or damaged one draws nothing.
#pragma once

#include "widgets/paint/outline.h"
#include "widgets/paint/raster_item.h"

class Picture : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    // "assets/images/icons/coin.png"
    Q_PROPERTY(QString asset MEMBER m_asset NOTIFY sourceChanged)
    // Shown when `asset` cannot be.
    Q_PROPERTY(QString fallback MEMBER m_fallback NOTIFY sourceChanged)
    Q_PROPERTY(bool available READ available NOTIFY sourceChanged)
    // Width over height of the picture itself; 1 when there is none.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY sourceChanged)
    Q_PROPERTY(Fit fit MEMBER m_fit NOTIFY lookChanged)
    // The outline that the picture is cut to.
    Q_PROPERTY(Outline::Shape shape MEMBER m_shape NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)
    // Laid over the picture where it is not transparent; an opaque tint leaves only its silhouette.
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY lookChanged)
    Q_PROPERTY(bool grayscale MEMBER m_grayscale NOTIFY lookChanged)
    // From Paint.shadow(): cast by the picture's own silhouette.
    Q_PROPERTY(QVariantList shadows MEMBER m_shadows NOTIFY lookChanged)

public:
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    explicit Picture(QQuickItem* parent = nullptr);

    bool available() const;
    double aspectRatio() const;

Q_SIGNALS:
    void sourceChanged();

private:
    void describeLook(QDataStream& key) const override;
    Drawing drawing() const override;

    QString m_asset;
    QString m_fallback;
    Fit m_fit = Contain;
    Outline::Shape m_shape = Outline::Rounded;
    double m_radius = 0;
    QColor m_tint;
    bool m_grayscale = false;
    QVariantList m_shadows;
};
