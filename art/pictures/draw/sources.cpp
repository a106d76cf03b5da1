/*
 * Turns names and texts into artwork from the data packages. Lettering takes glyph outlines from a
 * typeface and pictograms join the paths of an icon, both ending as fitted shapes; emoji are
 * rendered to an image by a separate program and drawn on the canvas. Typeface and icon sets are
 * loaded at first use and kept, and failures throw.
 */
#include "draw/sources.h"

#include <QFile>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>
#include <mutex>
#include <stdexcept>

namespace {

/// An Iconify collection. One is a hundred megabytes of JSON, so an icon is looked up without parsing the rest.
class IconSet {
public:
    explicit IconSet(const QString& package)
        : m_file(DATA_PACKAGES "/@iconify-json/" + package + "/icons.json")
    {
        const uchar* bytes = m_file.open(QIODevice::ReadOnly) ? m_file.map(0, m_file.size()) : nullptr;
        if (!bytes)
            throw std::runtime_error("cannot read " + m_file.fileName().toStdString());
        // Wraps the mapped bytes without copying them, so the file object must live as long as the
        // array.
        m_json = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), m_file.size());
    }

    QString body(const QByteArray& name) const
    {
        // The opening quote stops "sword" from matching the end of "broadsword". The spacing after
        // the name must match the file exactly.
        const qsizetype key = m_json.indexOf('"' + name + "\": {");
        if (key < 0)
            throw std::runtime_error("no icon is named " + name.toStdString());
        const qsizetype start = m_json.indexOf('{', key);
        // Cuts at the first closing brace, which relies on an icon's entry containing no other.
        const QByteArray icon = m_json.mid(start, m_json.indexOf('}', start) + 1 - start);
        return QJsonDocument::fromJson(icon)["body"].toString();
    }

private:
    QFile m_file;
    QByteArray m_json;
};

QString loadTypeface()
{
    for (const QString weight : {"Bold", "Black"})
        if (QFontDatabase::addApplicationFont(DATA_PACKAGES "/vazirmatn/fonts/ttf/Vazirmatn-" + weight + ".ttf") < 0)
            throw std::runtime_error("cannot read the typeface");
    return "Vazirmatn";
}

// Qt's own SVG reader drops the filters that shade the emoji.
QImage rendered(const QString& document, int pixels)
{
    QProcess renderer;
    renderer.start(SVG_RENDERER, {"--width", QString::number(pixels)});
    renderer.write(document.toUtf8());
    // Closing the input tells the renderer that the document is complete.
    renderer.closeWriteChannel();
    renderer.waitForFinished(-1);
    // A renderer that did not start, or wrote no usable picture, leaves a null image, so one check
    // covers these cases.
    const QImage image = QImage::fromData(renderer.readAllStandardOutput());
    if (image.isNull())
        throw std::runtime_error(SVG_RENDERER " failed: " + renderer.readAllStandardError().toStdString());
    return image;
}

} // namespace

Shape lettering(const QString& text, const QRectF& box, Weight weight)
{
    static std::mutex fonts;
    // Taken before the typeface loads, so that loading and outlining text run in one thread at a
    // time.
    const std::lock_guard lock(fonts);
    static const QString family = loadTypeface();
    QFont font(family, -1, int(weight));
    // The size only sets the precision of the outlines, as `fitted` rescales them.
    font.setPixelSize(200);
    Shape shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addText(0, 0, font, text);
    return fitted(shape, box);
}

Shape pictogram(const char* name, const QRectF& box)
{
    static const IconSet icons("game-icons");
    Shape shape;
    // The space before `d` keeps attributes such as `id` from matching.
    for (const auto& match : QRegularExpression(R"re( d="([^"]*)")re").globalMatch(icons.body(name)))
        shape = joined(shape, svg(match.captured(1).toStdString()));
    return fitted(shape, box);
}

void drawEmoji(Canvas& c, const char* name, QPointF centre, double size)
{
    static const IconSet emoji("fluent-emoji");
    const QString document =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">)" + emoji.body(name) + "</svg>";
    // Rendered at the size it takes in pixels under the current transform: 10 units at 4 pixels
    // each give 40.
    c.draw(rendered(document, int(std::lround(c.pixels(size)))), centred(centre, size, size));
}
