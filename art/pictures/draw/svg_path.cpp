// Reads the path data of SVG, in which both our own drawings and the pictograms are written.

#include "draw/shapes.h"

#include <QTransform>
#include <QtMath>

#include <charconv>
#include <stdexcept>

namespace {

// Consumes the text from the front, one segment at a time, and appends each to the shape. A reader
// serves for a single read.
class PathReader {
public:
    explicit PathReader(std::string_view data)
        : m_data(data)
    {
    }

    Shape read()
    {
        m_shape.setFillRule(Qt::WindingFill);
        char command = 0;
        // Numbers without a new letter repeat the last command, except that further pairs after a
        // move are lines: "M0 0 5 5" moves, then draws. Numbers before any letter end in the
        // unknown command error.
        while (skipSeparators()) {
            if (std::isalpha(m_data.front()))
                command = take();
            else if (std::toupper(command) == 'M')
                command = command == 'M' ? 'L' : 'l';
            // Set once for each segment, so all points of a relative curve count from where the
            // curve starts.
            m_origin = std::islower(command) ? m_shape.currentPosition() : QPointF();
            segment(char(std::toupper(command)));
        }
        return m_shape;
    }

private:
    void segment(char command)
    {
        const QPointF from = m_shape.currentPosition();
        const bool isCubic = command == 'C' || command == 'S';
        // A smooth curve continues the last control point mirrored through the current one: at
        // (10, 0), a control of (8, 3) gives (12, -3). After any other kind of segment the current
        // point serves. This must be worked out before the reset.
        const QPointF reflected = m_control && m_wasCubic == isCubic ? 2 * from - *m_control : from;
        m_control.reset();
        m_wasCubic = isCubic;
        switch (command) {
        case 'M':
            return m_shape.moveTo(point());
        case 'L':
            return m_shape.lineTo(point());
        case 'H':
            return m_shape.lineTo(m_origin.x() + number(), from.y());
        case 'V':
            return m_shape.lineTo(from.x(), m_origin.y() + number());
        case 'C':
        case 'S': {
            // Points are read in separate statements because C++ does not fix the order in which
            // arguments are evaluated.
            const QPointF first = command == 'C' ? point() : reflected;
            m_control = point();
            return m_shape.cubicTo(first, *m_control, point());
        }
        case 'Q':
        case 'T':
            m_control = command == 'Q' ? point() : reflected;
            return m_shape.quadTo(*m_control, point());
        case 'A':
            return arc(from);
        case 'Z':
            return m_shape.closeSubpath();
        default:
            throw std::runtime_error("unknown path command");
        }
    }

    // Solved in the space where the ellipse is a circle of radius 1.
    void arc(QPointF from)
    {
        const double radiusX = number();
        const double radiusY = number();
        const QTransform space = QTransform().rotate(number()).scale(radiusX, radiusY);
        const bool isLarge = flag();
        const bool isClockwise = flag();
        const QPointF to = point();
        const QLineF chord = space.inverted().map(QLineF(from, to));
        // A zero radius flattens the ellipse and equal ends leave no chord to solve for, so a line
        // is drawn.
        if (!space.isInvertible() || chord.isNull())
            return m_shape.lineTo(to);

        // Ends more than 2 apart cannot lie on a unit circle, so it grows to fit: a chord of 3
        // gives radius 1.5 and a rise of 0.
        const double radius = std::max(1.0, chord.length() / 2);
        // The distance from chord to centre: a chord of 1.6 on radius 1 gives 0.6. Two centres are
        // possible, and the flags choose the side below.
        const double rise = std::sqrt(std::max(0.0, radius * radius - chord.length() * chord.length() / 4));
        const QLineF normal = chord.normalVector().unitVector();
        const QPointF centre = chord.center() + (normal.p2() - normal.p1()) * (isLarge == isClockwise ? rise : -rise);
        const QLineF start(centre, chord.p1());
        Shape piece(chord.p1());
        // Qt counts sweeps anticlockwise, so a clockwise arc subtracts a full turn: 270 becomes
        // -90.
        piece.arcTo(centred(centre, 2 * radius, 2 * radius), start.angle(),
                    start.angleTo({centre, chord.p2()}) - (isClockwise ? 360 : 0));
        m_shape.connectPath(space.map(piece));
    }

    bool skipSeparators()
    {
        // When only separators remain, the search returns a huge position, which `min` cuts to the
        // length.
        m_data.remove_prefix(std::min(m_data.find_first_not_of(" ,\n"), m_data.size()));
        return !m_data.empty();
    }

    char take()
    {
        const char character = m_data.front();
        m_data.remove_prefix(1);
        return character;
    }

    // Reads a single character, since flags may be packed against what follows: "0110" is 0, 1 and
    // the number 10.
    bool flag() { return skipSeparators() && take() == '1'; }

    double number()
    {
        skipSeparators();
        double value = 0;
        // Stops at the first character that cannot continue the number, so "1.5-2" yields 1.5 and
        // then -2 without a separator.
        const auto [end, error] = std::from_chars(m_data.data(), m_data.data() + m_data.size(), value);
        if (error != std::errc())
            throw std::runtime_error("a path lacks a number before: " + std::string(m_data.substr(0, 30)));
        m_data.remove_prefix(end - m_data.data());
        return value;
    }

    // The braces guarantee that x is read before y; parentheses would not.
    QPointF point() { return m_origin + QPointF{number(), number()}; }

    std::string_view m_data;
    Shape m_shape;
    QPointF m_origin;
    // The last curve's control point, empty after other segments; the flag below tells which kind
    // of curve it belongs to.
    std::optional<QPointF> m_control;
    bool m_wasCubic = false;
};

} // namespace

Shape svg(std::string_view data)
{
    return PathReader(data).read();
}
