/*
 * Plays one ranked hand for four and for three players and shoots its moments. tourAHand plays
 * until a phase or condition is reached, waits a short span into the animation and shoots, so its
 * steps must stay in the order in which a hand runs. The test for four then cuts the connection.
 */
#include "features/table/hokm_table_view_model.h"
#include "rig/table_player.h"
#include "tours/tour.h"

namespace {

// One hand, from the deal to the gathering of the cards.
void tourAHand(ViewRig& rig, GameplayLevelId level, const QString& name)
{
    TablePlayer player(rig);
    const auto shootAfter = [&](Milliseconds span, const QString& moment) {
        rig.wait(span);
        rig.shoot(name + "-" + moment);
    };
    player.openRankedTable(level);

    ASSERT_TRUE(player.playUntil([&] { return player.state().isDealFlying() && player.state().anyHandHasCards(); }));
    shootAfter(300ms, "deal");
    ASSERT_TRUE(player.playUntil(HokmPhase::hakemTrumpChoice));
    shootAfter(400ms, "trump-choice");
    ASSERT_TRUE(player.playUntilOwnTurn());
    shootAfter(1500ms, "first-turn");

    // Holds on the player's turn with at least two cards already in the trick and ten or fewer in
    // hand, so the shot shows a hand well under way.
    ASSERT_TRUE(player.playUntil([&] {
        const auto& state = player.state();
        return state.canHumanPlay() && state.rules.currentTrick.size() >= 2 && state.handAt(HokmSeat::you).size() < 11;
    }));
    rig.clickAt(TablePlayer::gripOn(*player.playableCards().first()));
    shootAfter(3s, "selected");
    ASSERT_TRUE(player.playUntil(HokmPhase::trickWon));
    shootAfter(100ms, "trick");
    ASSERT_TRUE(player.playUntil([&] { return player.state().table.trickCollectAnimating(); }));
    shootAfter(900ms, "trick-collect");
    ASSERT_TRUE(player.playUntil(HokmPhase::handWinCelebrate));
    shootAfter(330ms, "hand-end");
    ASSERT_TRUE(player.playUntil(HokmPhase::roundTricksCollect));
    shootAfter(750ms, "gathering");
}

} // namespace

TEST_P(Tour, TableOfFour)
{
    rig.startSignedIn();
    tourAHand(rig, GameplayLevelId::beginner, "table-four");

    // The server goes away while the table is still open, which brings up the retry prompt there.
    rig.server().setReachable(false);
    rig.item("retryConnection");
    rig.shoot("table-four-disconnected");
}

TEST_P(Tour, TableOfThree)
{
    rig.startSignedIn({{"coins", 50000}});
    rig.server().control("vip", {{"days", 3}});
    tourAHand(rig, GameplayLevelId::unrivaled, "table-three");
}
