// The animations of the table that the match hears the end of. It waits for the collections and the celebration
// before it goes on, times the flights itself, and lets the shakes end whenever the view has played them.
#pragma once

// The motions of the cards come first, in their stacking order.
enum class MotionKind {
    handSort,
    handWinCelebrate,
    trickCollect,
    handScoreCollect,
    roundTricksCollect,
    deal,
    slamCollect,
    play,
    // The screen's shake when a trump cuts the trick, and the table's quake at an over-trump.
    trumpShake,
    tableShake,
};
