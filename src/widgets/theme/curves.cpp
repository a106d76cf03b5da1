/*
 * Evaluates the easing functions and wraps them as QEasingCurve objects. Most pass fixed control
 * points to bezier(), which searches for the curve parameter whose x is t and returns the y there;
 * elasticOut() has a formula of its own. Curves::at() first maps t with Ease::interval().
 */
#include "widgets/theme/curves.h"

#include <cmath>
#include <numbers>

namespace {

// One coordinate of the cubic Bézier curve from 0 to 1 with the two given control values.
double coordinate(double first, double second, double s)
{
    return 3 * (1 - s) * s * ((1 - s) * first + s * second) + s * s * s;
}

double bezier(double x1, double y1, double x2, double y2, double t)
{
    if (t <= 0 || t >= 1)
        return std::clamp(t, 0.0, 1.0);
    constexpr int halvings = 24;
    double low = 0;
    double high = 1;
    // Bisection works because x rises with s while x1 and x2 lie within 0 to 1. After 24 halvings
    // s is known to about 6e-8.
    for (int step = 0; step < halvings; ++step) {
        const double middle = (low + high) / 2;
        (coordinate(x1, x2, middle) < t ? low : high) = middle;
    }
    return coordinate(y1, y2, (low + high) / 2);
}

} // namespace

double Ease::linear(double t)
{
    return t;
}

double Ease::in(double t)
{
    return bezier(0.42, 0, 1, 1, t);
}

double Ease::out(double t)
{
    return bezier(0, 0, 0.58, 1, t);
}

double Ease::inOut(double t)
{
    return bezier(0.42, 0, 0.58, 1, t);
}

double Ease::inCubic(double t)
{
    return bezier(0.55, 0.055, 0.675, 0.19, t);
}

double Ease::outCubic(double t)
{
    return bezier(0.215, 0.61, 0.355, 1, t);
}

double Ease::inOutCubic(double t)
{
    return bezier(0.645, 0.045, 0.355, 1, t);
}

double Ease::outBack(double t)
{
    return bezier(0.175, 0.885, 0.32, 1.275, t);
}

double Ease::elasticOut(double t)
{
    if (t <= 0 || t >= 1)
        return std::clamp(t, 0.0, 1.0);
    constexpr double period = 0.4;
    // Without the return above, t = 1 would end at 1 + 2^-10, not 1.
    return 1 + std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * std::numbers::pi / period);
}

double Ease::interval(double t, double begin, double end)
{
    // Testing `end` first keeps an empty interval from dividing by zero: it jumps from 0 to 1.
    return t >= end ? 1 : t <= begin ? 0 : (t - begin) / (end - begin);
}

double Curves::at(const QEasingCurve& curve, double t, double begin, double end) const
{
    return curve.valueForProgress(Ease::interval(t, begin, end));
}

QEasingCurve Curves::curve(QEasingCurve::EasingFunction function)
{
    QEasingCurve curve;
    curve.setCustomType(function);
    return curve;
}
