/*
 * Shares one random generator across the process; repeat() reseeds it in place, so references
 * already handed out follow the new sequence.
 */
#include "core/chance.h"

#include "core/process_wide.h"

namespace Chance {
namespace {

struct State {
    QRandomGenerator generator{QRandomGenerator::securelySeeded()};
};

} // namespace

QRandomGenerator& generator()
{
    return processWide<State>().generator;
}

void repeat(quint32 seed)
{
    generator().seed(seed);
}

} // namespace Chance
