// The pictures that were decoded or painted most recently: at most 300 of them, and at most 16 MiB. What is shown lives
// in its texture, so this holds only what may be shown again soon, such as the pages that were just closed.
#pragma once

#include <QImage>

namespace ImageCache {

// A null image when there is none.
QImage find(const QByteArray& key);
void insert(const QByteArray& key, const QImage& image);

} // namespace ImageCache
