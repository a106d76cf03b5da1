// One card as the table draws it.
#pragma once

#include "hokm/playing_card.h"

#include <QObject>
#include <QPointF>

#include <numbers>

// A card that changes size keeps its width and is scaled, so that its picture is painted once.
//
// No role is named after a property that every item has (z, width, opacity and the like): a delegate that marked such
// a property `required` would lose the mark in Qt 6.4 as soon as an item built after it, such as a part of the card
// inside it, bound a property of that name, and from then on it would keep its first value whatever the row said.
// Each delegate declares the roles as properties of its own and sets the item's from them.
struct CardSprite {
    Q_GADGET
    Q_PROPERTY(int stacking MEMBER z)
    Q_PROPERTY(QString cardId READ cardId)
    Q_PROPERTY(QPointF center MEMBER center)
    Q_PROPERTY(double degrees READ degrees)
    Q_PROPERTY(double cardWidth MEMBER width)
    Q_PROPERTY(double scaling MEMBER scale)
    Q_PROPERTY(double alpha MEMBER opacity)
    Q_PROPERTY(int elevation MEMBER elevation)
    Q_PROPERTY(bool highlighted MEMBER highlighted)
    Q_PROPERTY(bool dimmed MEMBER dimmed)

public:
    // Its place in the stacking order of its layer.
    int z = 0;
    // None shows the back.
    std::optional<PlayingCard> face;
    QPointF center;
    // Radians, clockwise about the centre.
    double angle = 0;
    double width = 0;
    double scale = 1;
    double opacity = 1;
    int elevation = 6;
    bool highlighted = false;
    bool dimmed = false;

    QString cardId() const { return face ? face->id() : QString(); }
    double degrees() const { return angle * 180 / std::numbers::pi; }

    // Puts the middle of its lower edge at that point.
    CardSprite standingAt(QPointF bottom) const;

    bool operator==(const CardSprite&) const = default;
};

using CardSprites = QList<CardSprite>;

inline QPointF between(QPointF from, QPointF to, double t)
{
    return from + (to - from) * t;
}
