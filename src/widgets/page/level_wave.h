// Liquid gold that fills a circle up to a fraction, at one phase of its wave.
#pragma once

#include "widgets/paint/raster_item.h"

class LevelWave : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fraction MEMBER m_fraction NOTIFY lookChanged)
    // From 0 to 1 over one period.
    Q_PROPERTY(double phase MEMBER m_phase NOTIFY lookChanged)
    // The gold at the top of the glass and at its foot.
    Q_PROPERTY(QColor topColor MEMBER m_topColor NOTIFY lookChanged)
    Q_PROPERTY(QColor footColor MEMBER m_footColor NOTIFY lookChanged)

public:
    using RasterItem::RasterItem;

private:
    void describeLook(QDataStream& key) const override;
    Drawing drawing() const override;

    double m_fraction = 0;
    double m_phase = 0;
    QColor m_topColor;
    QColor m_footColor;
};
