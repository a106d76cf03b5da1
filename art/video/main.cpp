// Draws a short silent clip, the four suits circling a star, as Motion JPEG in an AVI file.
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <array>
#include <cmath>
#include <iostream>

namespace {

constexpr int width = 854;
constexpr int height = 480;
constexpr int framesPerSecond = 24;
const QColor gold(0xE3, 0xBE, 0x6A);

// Drawn in units of about one around the origin, with y pointing down, so (0, 1) is the tip at the
// bottom.
QPainterPath heart()
{
    QPainterPath path({0, 1});
    path.cubicTo(-1.9, -0.35, -0.5, -1.5, 0, -0.5);
    path.cubicTo(0.5, -1.5, 1.9, -0.35, 0, 1);
    return path;
}

QPainterPath withStem(const QPainterPath& leaves)
{
    QPainterPath stem({0, 0});
    stem.quadTo(0, 0.8, 0.4, 1.05);
    stem.lineTo(-0.4, 1.05);
    stem.quadTo(0, 0.8, 0, 0);
    // Uniting flattens the curves, which shows unless they are large.
    const auto enlarge = QTransform::fromScale(100, 100);
    return enlarge.inverted().map(enlarge.map(leaves).united(enlarge.map(stem)));
}

// The order alternates red and black suits, which frameAt relies on when it picks the ink by odd
// and even.
std::array<QPainterPath, 4> suits()
{
    QPainterPath diamond;
    diamond.addPolygon(QList<QPointF>{{0, -1}, {0.75, 0}, {0, 1}, {-0.75, 0}, {0, -1}});
    QPainterPath leaves;
    // The circles overlap; the default odd-even rule would leave holes where two of them meet. The
    // fourth, at the origin, closes the gap between the other three.
    leaves.setFillRule(Qt::WindingFill);
    for (const QPointF centre : {QPointF(0, -0.52), QPointF(-0.47, 0.2), QPointF(0.47, 0.2), QPointF()})
        leaves.addEllipse(centre, 0.46, 0.46);
    // The spade is the heart turned upside down: y becomes -0.85 * y - 0.15, so the tip at 1 moves
    // to -1 and leaves room for the stem.
    return {heart(), withStem(QTransform(1, 0, 0, -0.85, 0, -0.15).map(heart())), diamond, withStem(leaves)};
}

void drawStar(QPainter& painter, double radius, double angle)
{
    painter.setPen(QPen(gold, 2));
    painter.setBrush(QColor(0x14, 0x2C, 0x66, 150));
    const QPolygonF square(QRectF(-radius, -radius, 2 * radius, 2 * radius));
    // Two squares 45 degrees apart make eight points. They are united first, so the outline does
    // not cross the inside.
    painter.drawPolygon(QTransform().rotate(angle).map(square).united(QTransform().rotate(angle + 45).map(square)));
}

// The angle places the card on an ellipse of 290 by 150 around the origin and also tilts it, by up
// to 14 degrees at the far sides. Saving and restoring keeps these transforms from piling up on
// the next card.
void drawCard(QPainter& painter, const QPainterPath& suit, const QColor& ink, double angle)
{
    painter.save();
    painter.translate(290 * std::cos(qDegreesToRadians(angle)), 150 * std::sin(qDegreesToRadians(angle)));
    painter.rotate(14 * std::cos(qDegreesToRadians(angle)));
    painter.setPen(QPen(gold, 2));
    painter.setBrush(QColor(0xFB, 0xF4, 0xE2));
    painter.drawRoundedRect(QRectF(-39, -55.5, 78, 111), 8, 8);
    painter.scale(24, 24);
    painter.fillPath(suit, ink);
    painter.restore();
}

// Depends on the time alone, so frames can be drawn in any order.
QByteArray frameAt(double seconds)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient felt(image.rect().center(), width * 0.6);
    felt.setStops({{0, QColor(0x17, 0x6B, 0x4A)}, {1, QColor(0x04, 0x1C, 0x14)}});
    painter.fillRect(image.rect(), felt);
    // Comes after the background, which is filled in image coordinates; stars and cards are placed
    // around the centre.
    painter.translate(width / 2.0, height / 2.0);
    for (int ring = 0; ring < 4; ++ring)
        drawStar(painter, 84 * std::pow(0.68, ring), (ring % 2 ? -12 : 12) * seconds);
    for (int card = 0; const auto& suit : suits()) {
        // Cards stand 90 degrees apart and take eight seconds for a full round.
        drawCard(painter, suit, card % 2 ? QColor(0x1C, 0x1C, 0x24) : QColor(0xB3, 0x1B, 0x2C),
                 45 * seconds + 90 * card);
        ++card;
    }

    QBuffer jpeg;
    return image.save(&jpeg, "JPEG", 72) ? jpeg.data() : throw std::runtime_error("cannot encode JPEG");
}

// Writes each value as 32 bits, low byte first, whatever the host's order. -1 becomes four bytes
// of FF.
QByteArray words(std::initializer_list<qsizetype> values)
{
    QByteArray bytes;
    for (const auto value : values) {
        const quint32_le word(static_cast<quint32>(value));
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    return bytes;
}

QByteArray chunk(const char* name, const QByteArray& content)
{
    // Chunks start at even offsets, so odd content gets a zero byte that its length leaves out: 5
    // bytes are recorded as 5 and stored as 6.
    return name + words({content.size()}) + content + QByteArray(content.size() % 2, 0);
}

QByteArray aviHeaders(int frameCount)
{
    constexpr int hasIndex = 0x10;
    // The shift binds first: one plane in the low half, 24 bits per pixel in the high half.
    constexpr int onePlaneOf24Bits = 1 | 24 << 16;
    const auto file =
        words({1'000'000 / framesPerSecond, 0, 0, hasIndex, frameCount, 0, 1, 0, width, height, 0, 0, 0, 0});
    // The rate is the quotient 24 / 1, which is exact, while the main header's 41666 microseconds
    // per frame are rounded down.
    const QByteArray stream = "vidsMJPG" + words({0, 0, 0, 1, framesPerSecond, 0, frameCount, 0, -1, 0, 0, 0});
    const QByteArray bitmap = words({40, width, height, onePlaneOf24Bits}) + "MJPG" + words({0, 0, 0, 0, 0});
    return chunk("LIST",
                 "hdrl" + chunk("avih", file) + chunk("LIST", "strl" + chunk("strh", stream) + chunk("strf", bitmap)));
}

QByteArray clip(int frameCount)
{
    constexpr int keyFrame = 0x10;
    QByteArray frames = "movi";
    QByteArray index;
    for (int frame = 0; frame < frameCount; ++frame) {
        const auto jpeg = frameAt(double(frame) / framesPerSecond);
        // Must run before the frame is appended, since the offset is the size so far, counted from
        // "movi". The first is 4; after a JPEG of 1001 bytes, which takes 8 + 1001 + 1, the second
        // is 1014.
        index += "00dc" + words({keyFrame, frames.size(), jpeg.size()});
        frames += chunk("00dc", jpeg);
    }
    return chunk("RIFF", "AVI " + aviHeaders(frameCount) + chunk("LIST", frames) + chunk("idx1", index));
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 3)
        throw std::invalid_argument("usage: hokm_clip FILE SECONDS");
    const QCoreApplication application(argc, argv);
    // Whole seconds only: stoi reads "2.5" as 2, and throws on text without a leading number,
    // which the handler below reports.
    const auto bytes = clip(std::stoi(argv[2]) * framesPerSecond);
    QFile file(argv[1]);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error(file.errorString().toStdString());
} catch (const std::exception& error) {
    std::cerr << "hokm_clip: " << error.what() << '\n';
    return 1;
}
