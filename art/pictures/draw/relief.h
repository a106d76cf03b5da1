// Pixel work on the silhouette of a shape: softening it, and lighting it as a raised surface.
#pragma once

#include "draw/paint.h"

#include <QImage>

/// The 8-bit alpha `mask`, blurred by about `radius` pixels and given a colour.
QImage softened(const QImage& mask, double radius, QColor colour);

/// The `mask` as a piece of `material` whose edges are rounded over `bevel` pixels, lit from the upper left.
QImage raised(const QImage& mask, double bevel, const Material& material);
