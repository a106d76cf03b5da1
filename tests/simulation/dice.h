// The chances of one simulated match, which all follow from its seed.
#pragma once

#include "core/async/clock.h"

#include <QRandomGenerator>

class Dice {
public:
    explicit Dice(quint32 seed)
        : m_random(seed)
    {
    }

    bool chance(double probability) { return m_random.generateDouble() < probability; }
    Milliseconds between(Milliseconds least, Milliseconds most)
    {
        return least + Milliseconds(m_random.bounded(int((most - least).count()) + 1));
    }

    auto oneOf(const auto& choices) { return choices[m_random.bounded(int(std::size(choices)))]; }

private:
    QRandomGenerator m_random;
};
