// The round hollow in the felt that holds the trump's suit.
#pragma once

#include "widgets/paint/raster_item.h"

class CarvedGroove : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor fillColor MEMBER m_fill NOTIFY lookChanged)
    Q_PROPERTY(QColor highlightColor MEMBER m_highlight NOTIFY lookChanged)
    // What the highlight turns towards at the height of a pulse.
    Q_PROPERTY(QColor pulseColor MEMBER m_pulse NOTIFY lookChanged)
    // From 0 at rest to 1 at the height of a pulse.
    Q_PROPERTY(double glow MEMBER m_glow NOTIFY lookChanged)

public:
    using RasterItem::RasterItem;

private:
    void describeLook(QDataStream& key) const override;
    Drawing drawing() const override;

    QColor m_fill;
    QColor m_highlight;
    QColor m_pulse;
    double m_glow = 0;
};
