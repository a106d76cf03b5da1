/*
 * Computes the length, strength and motion of the trump effects from the stack and the progress
 * alone. No state is kept, so the same input gives the same frame.
 */
#include "features/table/effects/trump_effects.h"

#include "widgets/theme/curves.h"

#include <QtMath>

namespace {

// A stack of 1 or less gives 0 steps, and 5 or more gives 4.
int stepsOf(int stack)
{
    return std::clamp(stack, 1, 5) - 1;
}

double decayAt(double progress)
{
    return 1 - Ease::out(progress);
}

} // namespace

int HokmTrumpSlamEffect::duration(int stack)
{
    // A stack of 3 is 2 steps: 1.36 * 2340 gives 3182 ms.
    return qRound((stepsOf(stack) * 0.18 + 1) * 2340);
}

double HokmTrumpSlamEffect::tableIntensity(int stack)
{
    return (stepsOf(stack) * 0.22 + 1) * 1.5;
}

double HokmTrumpSlamEffect::flashPeak(int stack)
{
    return stepsOf(stack) * 0.07 + 0.55;
}

TrumpRevealPose HokmTrumpSlamEffect::revealPose(double progress)
{
    constexpr double landing = 0.62;
    // Both scale branches meet at 1.08, so the card doesn't jump on landing. The pulse starts at
    // 0.52, just before that.
    const auto part = [progress](double begin, double end) { return Ease::interval(progress, begin, end); };
    return {.flight = Ease::inOutCubic(part(0, landing)),
            .scale = progress < landing ? std::lerp(3.35, 1.08, Ease::outCubic(part(0, landing)))
                                        : std::lerp(1.08, 1.0, Ease::outBack(part(landing, 1))),
            .pulse = Ease::outCubic(part(0.52, 0.68)) - Ease::inCubic(part(0.78, 1))};
}

QPointF HokmTrumpSlamEffect::shakeOffset(double progress, double intensity)
{
    return QPointF(8 * std::sin(10 * M_PI * progress), 5 * std::cos(8 * M_PI * progress)) * decayAt(progress)
        * intensity;
}

QPointF HokmTrumpSlamEffect::crackOffset(double progress, int stack)
{
    return QPointF(0.045 * std::sin(12 * M_PI * progress), 0.03 * std::cos(9 * M_PI * progress)) * decayAt(progress)
        * tableIntensity(stack);
}

double HokmTrumpSlamEffect::crackAngle(double progress, int stack)
{
    // The swing is worked out in radians, at most 0.06 before the intensity, and converted last.
    return qRadiansToDegrees(0.06 * std::sin(14 * M_PI * progress) * decayAt(progress) * tableIntensity(stack));
}
