// A shape with a gradient fill, a gradient border, shadows and a glow.
#pragma once

#include "widgets/paint/outline.h"
#include "widgets/paint/raster_item.h"

class Surface : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Outline::Shape shape MEMBER m_shape NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY metricsChanged)
    // Draws the shape this far inside the item, parallel to where it would be.
    Q_PROPERTY(double inset MEMBER m_inset NOTIFY metricsChanged)
    // A colour, a gradient from Paint, or a list of them laid one over the other.
    Q_PROPERTY(QVariant fill MEMBER m_fill NOTIFY lookChanged)
    // The same for the border, which lies inside the shape's edge.
    Q_PROPERTY(QVariant stroke MEMBER m_stroke NOTIFY lookChanged)
    Q_PROPERTY(double strokeWidth MEMBER m_strokeWidth NOTIFY strokeWidthChanged)
    // From Paint.shadow(): cast by the whole shape, and beneath it.
    Q_PROPERTY(QVariantList shadows MEMBER m_shadows NOTIFY lookChanged)
    // From Paint.shadow(): cast by the edge alone, as a line as wide as the spread, and over the fill.
    Q_PROPERTY(QVariantList glows MEMBER m_glows NOTIFY lookChanged)

public:
    explicit Surface(QQuickItem* parent = nullptr);

Q_SIGNALS:
    // Apart from lookChanged(), so that the other properties can be bound to these without a loop.
    void metricsChanged();
    void strokeWidthChanged();

private:
    void describeLook(QDataStream& key) const override;
    Drawing drawing() const override;

    Outline::Shape m_shape = Outline::Rounded;
    double m_radius = 0;
    double m_inset = 0;
    QVariant m_fill;
    QVariant m_stroke;
    double m_strokeWidth = 1;
    QVariantList m_shadows;
    QVariantList m_glows;
};
