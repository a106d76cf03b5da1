// Soft shadows and glows for a QPainter.
#pragma once

#include <QPainter>

#include <functional>

// Draws what `draw` paints within `area`, blurred with the given Gaussian sigma and all in the one colour.
void drawBlurred(QPainter& painter, const QRectF& area, double sigma, const QColor& color,
                 const std::function<void(QPainter&)>& draw);
