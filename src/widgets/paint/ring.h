// A circular track, filled clockwise from twelve o'clock.
#pragma once

#include "widgets/paint/raster_item.h"

// Writing through a property emits lookChanged; code that assigns a member directly has to emit it
// itself.
class Ring : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fraction MEMBER m_fraction NOTIFY lookChanged)
    Q_PROPERTY(double strokeWidth MEMBER m_strokeWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(QColor trackColor MEMBER m_trackColor NOTIFY lookChanged)

public:
    using RasterItem::RasterItem;

private:
    void describeLook(QDataStream& key) const override;
    Drawing drawing() const override;
    // Whole degrees, so that 0.5 and 0.501 both give 180 and the same key in describeLook().
    // Fractions outside 0 to 1 are clamped.
    int degrees() const { return qRound(360 * std::clamp(m_fraction, 0.0, 1.0)); }

    double m_fraction = 1;
    double m_strokeWidth = 2.5;
    QColor m_color = Qt::white;
    // Transparent until set, so that by default only the arc shows.
    QColor m_trackColor = Qt::transparent;
};
