// The confetti of a won match: where and when each piece is thrown, and how it flies.
#pragma once

#include "core/async/clock.h"

#include <QColor>
#include <QTransform>

class QRandomGenerator;

struct ConfettiPiece {
    static constexpr Milliseconds lifetime = 700ms;

    Milliseconds thrownAt{};
    // As fractions of the screen.
    QPointF origin;
    // In pixels a tick.
    QPointF velocity;
    double flutterPhase = 0;
    QColor color;

    bool isInTheAir(Milliseconds time) const { return time >= thrownAt && time < thrownAt + lifetime; }
    QTransform placeAt(Milliseconds time, QSizeF screen) const;
    QColor colorAt(Milliseconds time) const;
};

// Fifteen ever smaller pairs of bursts, in the order they are thrown.
std::vector<ConfettiPiece> planConfetti(QRandomGenerator& random);
