/*
 * Draws a track and an arc over it. drawing() captures circle, angle and pens by value, so
 * painting reads nothing from the item, and describeLook() streams the same inputs into the key.
 */
#include "widgets/paint/ring.h"

void Ring::describeLook(QDataStream& key) const
{
    key << degrees() << m_strokeWidth << m_color << m_trackColor;
}

RasterItem::Drawing Ring::drawing() const
{
    // A pen straddles its line, so a 2.5 wide stroke moves the circle in by 1.25 to stay inside
    // the item.
    const double half = m_strokeWidth / 2;
    return {.paint = [circle = QRectF({}, size()).adjusted(half, half, -half, -half), degrees = degrees(),
                      track = QPen(m_trackColor, m_strokeWidth),
                      value = QPen(m_color, m_strokeWidth, Qt::SolidLine, Qt::RoundCap)](QPainter& painter) {
        // QPainter counts angles in sixteenths of a degree, counter-clockwise from three o'clock:
        // 90 * 16 starts at twelve, and the minus sign turns clockwise.
        constexpr int unitsPerDegree = 16;
        painter.setPen(track);
        painter.drawEllipse(circle);
        painter.setPen(value);
        if (degrees > 0)
            painter.drawArc(circle, 90 * unitsPerDegree, -degrees * unitsPerDegree);
    }};
}
