// The client's one source of chance for what it shows, such as the words after a match: tests make it repeat itself,
// so that two runs draw the same screens.
#pragma once

#include <QRandomGenerator>

namespace Chance {

// Seeded from the system, unless repeat() was called.
QRandomGenerator& generator();
// From now on the same choices come in the same order.
void repeat(quint32 seed);

} // namespace Chance
