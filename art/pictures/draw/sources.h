// What comes from the data packages: letters, pictograms and emoji. An unknown name throws.
#pragma once

#include "draw/canvas.h"

enum class Weight { Bold = 700, Black = 900 };

/// The outline of a text, as large as fits in the box.
Shape lettering(const QString& text, const QRectF& box, Weight weight = Weight::Black);

/// A silhouette of the Game Icons set, as large as fits in the box.
Shape pictogram(const char* name, const QRectF& box);

/// Paints a picture of the Fluent Emoji set.
void drawEmoji(Canvas& c, const char* name, QPointF centre, double size);
