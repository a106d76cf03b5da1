// A state of the match on a table of some size: all that the place of a card depends on, apart from time.
#pragma once

#include "features/table/geometry/table_geometry.h"
#include "hokm/hokm_game_state.h"
#include "hokm/layout/hokm_fan_layout.h"

struct TableScene {
    HokmGameState state;
    TableGeometry geometry;

    template <std::same_as<HokmPhase>... Phases>
    bool isIn(Phases... phases) const
    {
        return ((state.phase == phases) || ...);
    }

    int cardsHeldBy(HokmSeat seat) const { return static_cast<int>(state.handAt(seat).size()); }
    HokmFan fanOf(HokmSeat seat, int count) const { return {count, seat, state.isThreePlayer(), geometry.cardWidth}; }

    // The card that flies to the trick, as long as the table shows one.
    const HokmPlayFlight* playFlight() const
    {
        return isIn(HokmPhase::playing) && state.table.flyingPlay ? &*state.table.flyingPlay : nullptr;
    }
    bool showsPiles() const
    {
        using enum HokmPhase;
        return isIn(playing, trickWon, handWinCelebrate, handScoreCollect);
    }
};
