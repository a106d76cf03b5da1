/*
 * Derives the trump's effects from a game state alone, with nothing kept between calls. The suit's
 * picture goes to the reveal or to the emblem, never to both, and without a trump both are empty.
 */
#include "features/table/board/trump_drama.h"

#include "hokm/hokm_game_state.h"
#include "hokm/hokm_timings.h"

namespace {

// The card cracks while it lies in the trick as the play of the seat that over-trumped.
QString crackedCardOf(const HokmGameState& state)
{
    const auto& cracked = state.table.trumpEffects.trumpOverCrack;
    return cracked && state.rules.currentTrick.contains(*cracked) ? cracked->card.id() : QString();
}

} // namespace

TrumpDrama TrumpDrama::of(const HokmGameState& state)
{
    // The last letter of the suit's name is dropped, so "hearts" would lead to heart.png.
    const auto suitAsset = state.rules.trump
        ? QString("assets/images/icons/%1.png").arg(suitNames.nameOf(*state.rules.trump).chopped(1))
        : QString();
    const auto& effects = state.table.trumpEffects;
    // Keeps the strength in range: 0 becomes 1, and 7 becomes 5.
    const int stack = std::clamp(effects.trumpOverStack, 1, 5);
    return {
        .revealedAsset = state.table.trumpRevealActive ? suitAsset : QString(),
        .revealDuration = static_cast<int>(HokmTimings::trumpReveal.count()),
        .emblemAsset = state.table.trumpRevealActive ? QString() : suitAsset,
        .glowTick = effects.trumpEmblemGlowTick,
        .glowStack = effects.trumpEmblemGlowStack,
        .shakesScreen = effects.triggerTrumpShake,
        .tableShakeTick = effects.tableShakeTick,
        .stack = stack,
        .flashStack = effects.triggerTrumpShake || effects.triggerTableShake ? stack : 0,
        .crackedCardId = crackedCardOf(state),
    };
}
