/*
 * Computes where a prize coin is at a given clock value, without keeping any animation state
 * between calls. Each coin's random traits are drawn once from a seeded generator and then kept,
 * so equal arguments give equal poses. A coin first wobbles near its start and then flies to the
 * avatar.
 */
#include "features/table/result/prize_coins.h"

#include "widgets/theme/curves.h"

#include <QtMath>

namespace {

constexpr double gatherFraction = 0.38;
constexpr double fadeOutStart = 0.94;

} // namespace

const PrizeCoins::Spec& PrizeCoins::specOf(int coin)
{
    const auto draw = [this] { return m_random.generateDouble(); };
    // All coins share one generator, so missing ones are filled in number order, whichever is
    // asked for first. Adding, removing or reordering a draw changes the pattern of every later
    // coin.
    while (m_specs.size() <= coin) {
        const auto winner = m_specs.size() / perWinner();
        const auto number = m_specs.size() % perWinner();
        const double angle = 2 * M_PI * draw();
        const double radius = draw();
        // Coins start inside an ellipse a little above the middle. Coin 14 is number 2 of winner
        // 1, so its delay is 0.024 + 0.04, plus up to 0.06 at random.
        m_specs << Spec{.start = {0.5 + 0.38 * radius * std::cos(angle), 0.42 + 0.28 * radius * std::sin(angle)},
                        .sidestep = 8 * (draw() - 0.5),
                        .delay = 0.012 * number + 0.04 * winner + 0.06 * draw(),
                        .size = 10 + 6 * draw(),
                        .spin = 720 * (draw() - 0.5)};
    }
    return m_specs[coin];
}

CoinPose PrizeCoins::pose(int coin, double clock, QSizeF layer, QPointF avatarCentre)
{
    // Until its delay has passed, a coin gets the default pose, whose opacity of 0 hides it.
    if (coin < 0 || clock <= specOf(coin).delay)
        return {};
    const Spec& spec = specOf(coin);
    // Each coin's own time runs from its delay to the common end, so late starters move faster and
    // all arrive together.
    const double t = Ease::interval(clock, spec.delay, 1);
    const double gather = Ease::interval(t, 0, gatherFraction);
    const double flight = Ease::inCubic(Ease::interval(t, gatherFraction, 1));

    const QPointF wobble(6 * std::sin(3 * M_PI * gather), 4 * std::cos(2.5 * M_PI * gather));
    const QPointF start = QPointF(spec.start.x() * layer.width(), spec.start.y() * layer.height()) + wobble;
    const QPointF end = avatarCentre + QPointF(spec.sidestep, 0);
    // The sine lifts the path by up to 18 halfway through the flight and by nothing at either end.
    return {.centre = start + (end - start) * flight - QPointF(0, 18 * std::sin(M_PI * flight)),
            .size = spec.size * (0.55 + 0.35 * gather + 0.25 * flight),
            .degrees = spec.spin * (0.4 * gather + 0.6 * flight),
            .opacity = t < fadeOutStart ? 0.35 + 0.65 * t : 1 - Ease::interval(t, fadeOutStart, 1),
            .glow = flight > 0.5 ? 0.35 * flight : 0};
}
