// Where the cups hang: eight to a page, in three rows that suggest depth.
#pragma once

#include "features/hall_of_fame/wall/wall_layout.h"

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

struct PlaquePlace {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QRectF rect MEMBER rect CONSTANT)
    Q_PROPERTY(double titleHeight MEMBER titleHeight CONSTANT)
    Q_PROPERTY(double titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(double depth MEMBER depth CONSTANT)
    Q_PROPERTY(double turn MEMBER turn CONSTANT)

public:
    // On its page: the title band, and the framed picture under it.
    QRectF rect;
    double titleHeight = 0;
    double titleSize = 0;
    // From 0, the nearest, to 1.
    double depth = 0;
    // In degrees about the vertical axis.
    double turn = 0;
};

class GalleryWall : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int cupsPerPage = WallLayout::slotCount;

    Q_INVOKABLE static QString background(double width);
    // Where the background picture lies on a page.
    Q_INVOKABLE static QRectF backgroundRect(QSizeF page);
    Q_INVOKABLE static PlaquePlace plaque(QSizeF page, int slot, double aspectRatio);
    // The picture of a cup that is seen close up.
    Q_INVOKABLE static QRectF focusRect(QSizeF screen, double aspectRatio);
    // Where a speck of dust drifts while the phase runs from 0 to 1, as fractions of the screen.
    Q_INVOKABLE static QPointF mote(int index, double phase);
};
