// Where a click reaches the items of the scene, for the scene watch and the timeline alike, so that whatever drives the
// program clicks the same point whichever record it reads.
#pragma once

#include <QList>
#include <QPointF>

class QQuickItem;

// The children in the order they are drawn, the last on top.
QList<QQuickItem*> inDrawingOrder(const QQuickItem& item);

// For items of one name in drawing order, as a row of overlapping tiles, a point of each in the scene that no later
// item of the row covers; else its middle.
QList<QPointF> gripsOf(const QList<const QQuickItem*>& row);
