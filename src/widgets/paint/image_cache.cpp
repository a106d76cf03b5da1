#include "widgets/paint/image_cache.h"

#include "core/process_wide.h"

#include <QCache>

namespace ImageCache {
namespace {

constexpr qsizetype byteLimit = 8 << 20;
constexpr qsizetype imageLimit = 300;

struct State {
    QCache<QByteArray, QImage> images{byteLimit};
};

} // namespace

QImage find(const QByteArray& key)
{
    const QImage* image = processWide<State>().images.object(key);
    return image ? *image : QImage();
}

void insert(const QByteArray& key, const QImage& image)
{
    // Charging each image at least its share of the bytes makes the one limit enforce the other.
    processWide<State>().images.insert(key, new QImage(image), std::max(image.sizeInBytes(), byteLimit / imageLimit));
}

} // namespace ImageCache
