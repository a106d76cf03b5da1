// The pictures that were decoded or painted most recently: at most 300 of them, and at most 8 MiB. What is shown lives
// in its texture; this keeps the last pictures for the next item of that look, such as a page that opens again.
#pragma once

#include <QImage>

namespace ImageCache {

// A null image when there is none.
QImage find(const QByteArray& key);
void insert(const QByteArray& key, const QImage& image);

} // namespace ImageCache
