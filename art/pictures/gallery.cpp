/*
 * Collects painters with their paths and sizes, then draws and saves them in parallel. Adding only
 * stores an entry; nothing is painted before `write`, so whatever a painter refers to must live
 * until then. Painters run at the same time and must not change shared state.
 */
#include "gallery.h"

#include <QDir>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <span>
#include <stdexcept>

namespace {

constexpr int jpegQuality = 88;
// Qt turns this into a light compression, which is several times quicker to write and no slower to read.
constexpr int pngQuality = 60;

// Reads the pixels as one run, which needs 32 bits for each with the alpha on top, and rows
// without padding.
bool isOpaque(const QImage& image)
{
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.width() * image.height());
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

// An opaque picture is stored without an alpha channel. A folder that cannot be made shows up as a
// failed save.
void save(const QImage& image, const QString& file)
{
    QDir().mkpath(QFileInfo(file).path());
    const QImage stored = isOpaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!stored.save(file, nullptr, file.endsWith(".jpg") ? jpegQuality : pngQuality))
        throw std::runtime_error("the file cannot be written");
}

} // namespace

void Gallery::add(QString path, QSizeF size, double scale, Painter painter)
{
    m_entries.push_back({std::move(path), size, scale, std::move(painter)});
}

void Gallery::addSquare(QString path, int pixels, Painter painter)
{
    add(std::move(path), {100, 100}, pixels / 100.0,
        [painter = std::move(painter)](Canvas& c) { c.at({50, 50}, [&] { painter(c); }); });
}

bool Gallery::write(const QString& folder, const QString& filter) const
{
    std::atomic<bool> succeeded = true;
    QThreadPool threads;
    for (const Entry& entry : m_entries) {
        if (!entry.path.contains(filter))
            continue;
        // The tasks refer to locals and entries, so `waitForDone` must come before the return.
        // Catching here lets the other pictures go on after a failure.
        threads.start([&] {
            try {
                Canvas canvas(entry.size, entry.scale);
                entry.painter(canvas);
                save(canvas.image(), folder + '/' + entry.path);
            } catch (const std::exception& error) {
                qCritical("%s: %s", qPrintable(entry.path), error.what());
                succeeded = false;
            }
        });
    }
    threads.waitForDone();
    return succeeded;
}
