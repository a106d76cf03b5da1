#include "features/table/board/trump_drama.h"

#include "hokm/hokm_game_state.h"
#include "hokm/hokm_timings.h"

TrumpDrama TrumpDrama::of(const HokmGameState& state)
{
    const auto suitAsset =
        state.trump ? QString("assets/images/icons/%1.png").arg(suitNames.nameOf(*state.trump).chopped(1)) : QString();
    const int stack = std::clamp(state.trumpOverStack, 1, 5);
    return {
        .revealedAsset = state.trumpRevealActive ? suitAsset : QString(),
        .revealDuration = static_cast<int>(HokmTimings::trumpReveal.count()),
        .emblemAsset = state.trumpRevealActive ? QString() : suitAsset,
        .glowTick = state.trumpEmblemGlowTick,
        .glowStack = state.trumpEmblemGlowStack,
        .shakesScreen = state.triggerTrumpShake,
        .tableShakeTick = state.tableShakeTick,
        .stack = stack,
        .flashStack = state.triggerTrumpShake || state.triggerTableShake ? stack : 0,
        .crackedCardId = state.trumpOverCrackCardId.value_or(QString()),
    };
}
