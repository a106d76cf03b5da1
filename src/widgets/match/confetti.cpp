/*
 * Plans all the confetti up front and then computes each piece's place and colour from the time
 * alone. planConfetti draws every random value, so a piece can be evaluated for any moment after
 * its throw, in any order, with no state updated between frames.
 */
#include "widgets/match/confetti.h"

#include "widgets/theme/curves.h"

#include <QRandomGenerator>
#include <QtMath>

namespace {

using Ticks = std::chrono::duration<double, std::ratio<1, 60>>;

constexpr Milliseconds burstInterval = 420ms;
constexpr int lastBeat = 16;
constexpr double fullBurst = 10;
constexpr double spreadDegrees = 320;
constexpr double startVelocity = 26;
constexpr double velocityDecay = 0.9;
constexpr double fallPerTick = 3;
constexpr std::array<QRgb, 6> colors{0x26CCFF, 0xA25AFD, 0xFF5E7E, 0xFCFF42, 0xFFA62D, 0xFF36FF};

ConfettiPiece throwPiece(Milliseconds time, QPointF origin, QRandomGenerator& random)
{
    // With y growing downwards, -90 degrees points up. The spread reaches 160 degrees to either
    // side, leaving a 40 degree gap straight down.
    const double direction = qDegreesToRadians(-90 + spreadDegrees * (random.generateDouble() - 0.5));
    // Between 13 and 39 per tick, half to one and a half times startVelocity.
    const double speed = startVelocity * (0.5 + random.generateDouble());
    return {.thrownAt = time,
            .origin = origin,
            .velocity = speed * QPointF(std::cos(direction), std::sin(direction)),
            .flutterPhase = random.bounded(2 * M_PI),
            .color = colors[random.bounded(static_cast<int>(colors.size()))]};
}

} // namespace

QTransform ConfettiPiece::placeAt(Milliseconds time, QSizeF screen) const
{
    const double age = Ticks(time - thrownAt).count();
    // The sum of a speed that shrinks by a tenth each tick: one tick covers the velocity once, and
    // the total approaches ten times the velocity.
    const QPointF flown = velocity * (1 - std::pow(velocityDecay, age)) / (1 - velocityDecay);
    const double flutter = flutterPhase + 0.22 * age;
    // A point is scaled first, then turned, then moved. The height swings between a quarter and
    // full, so a piece never vanishes edge-on.
    return QTransform::fromTranslate(origin.x() * screen.width() + flown.x(),
                                     origin.y() * screen.height() + flown.y() + fallPerTick * age)
        .rotateRadians(flutter / 2)
        .scale(1, 0.25 + 0.75 * std::abs(std::cos(flutter)));
}

QColor ConfettiPiece::colorAt(Milliseconds time) const
{
    QColor faded = color;
    faded.setAlphaF(static_cast<float>(1 - Ease::interval(Ticks(time - thrownAt) / lifetime, 0.5, 1)));
    return faded;
}

std::vector<ConfettiPiece> planConfetti(QRandomGenerator& random)
{
    std::vector<ConfettiPiece> pieces;
    // Beats 1 to 15: the first burst comes at 420 ms, the last at 6.3 s.
    for (int beat = 1; beat < lastBeat; ++beat) {
        // Bursts thin out, and rounding up keeps at least one piece: beat 1 gives 10 per side,
        // beat 15 gives 1.
        const int count = qCeil(fullBurst * (lastBeat - beat) / lastBeat);
        for (const double side : {0.1, 0.7}) {
            // Origins are fractions of the screen: x from 0.1 to 0.3 or 0.7 to 0.9, y from -0.2,
            // above the top edge, to 0.8. Pieces of one side's burst share theirs.
            const QPointF origin{side + random.bounded(0.2), random.generateDouble() - 0.2};
            for (int piece = 0; piece < count; ++piece)
                pieces.push_back(throwPiece(beat * burstInterval, origin, random));
        }
    }
    return pieces;
}
