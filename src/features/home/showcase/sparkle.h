// A point of golden light at its brightest: a soft orb, or a diamond with glints at its tips.
#pragma once

#include "widgets/paint/raster_item.h"

// The item is the core of the light, whose halo reaches beyond it.
class Sparkle : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool diamond MEMBER m_diamond NOTIFY lookChanged)

public:
    using RasterItem::RasterItem;

private:
    void describeLook(QDataStream& key) const override { key << m_diamond; }
    Drawing drawing() const override;

    bool m_diamond = true;
};
