// A point of golden light at its brightest: a soft orb, or a diamond with glints at its tips.
#pragma once

#include "widgets/paint/raster_item.h"

// The item is the core of the light, whose halo reaches beyond it.
class Sparkle : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool diamond MEMBER m_diamond NOTIFY lookChanged)
    // The palette's golds, from the outer halo to the white-hot core; the diamond's bloom is the fourth.
    Q_PROPERTY(QColor haloColor MEMBER m_halo NOTIFY lookChanged)
    Q_PROPERTY(QColor glowColor MEMBER m_glow NOTIFY lookChanged)
    Q_PROPERTY(QColor coreColor MEMBER m_core NOTIFY lookChanged)
    Q_PROPERTY(QColor bloomColor MEMBER m_bloom NOTIFY lookChanged)

public:
    using RasterItem::RasterItem;

    struct Golds {
        QColor halo;
        QColor glow;
        QColor core;
        QColor bloom;
    };

private:
    void describeLook(QDataStream& key) const override { key << m_diamond << m_halo << m_glow << m_core << m_bloom; }
    Drawing drawing() const override;

    bool m_diamond = true;
    QColor m_halo;
    QColor m_glow;
    QColor m_core;
    QColor m_bloom;
};
