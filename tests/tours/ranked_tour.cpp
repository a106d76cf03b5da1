/*
 * Shoots the ranked levels, the search for players and results that arrive outside a match. The
 * tests set up coins, VIP and finished matches on the server rather than playing for them.
 */
#include "hokm/hokm_game_session.h"
#include "services/account/player_state_repository.h"
#include "services/navigation/navigator.h"
#include "services/onboarding/onboarding_flags.h"
#include "tours/tour.h"

TEST_P(Tour, Levels)
{
    rig.startSignedIn({{"coins", 125'000}, {"level", 12}});
    rig.click("hokm_game");
    rig.wait(1s);
    rig.shoot("levels");
    rig.click("level-professional");
    rig.item("gotIt");
    rig.shoot("level-info");
    rig.click("gotIt");
    rig.shoot("reward-offer");
    rig.click("close");
    // Turns the guide on by hand once the offer is closed, so that it is shot on the same levels
    // page.
    FirstPlayGuideService::applyFromServer(true);
    rig.settle();
    rig.shoot("levels-guide");
}

TEST_P(Tour, Matching)
{
    rig.startSignedIn({{"coins", 125'000}, {"level", 12}});
    rig.server().control("vip", {{"days", 3}});
    Navigator::push(Routes::hokmMatching, {.level = GameplayLevel::builtIn(GameplayLevelId::professional)});
    rig.wait(4500ms);
    rig.shoot("matching");
    rig.item("startCountdown");
    rig.settle();
    rig.shoot("matching-countdown");
}

TEST_P(Tour, MatchingOfThree)
{
    // The first try is made with 100 coins and ends in the failed state. The server then raises
    // the balance to 5000, and tryAgain starts the search from the same page.
    rig.startSignedIn({{"coins", 100}});
    Navigator::push(Routes::hokmMatching, {.level = GameplayLevel::builtIn(GameplayLevelId::unrivaled)});
    rig.item("tryAgain");
    rig.wait(1s);
    rig.shoot("matching-failed");
    rig.server().control("account", {{"coins", 5000}});
    rig.click("tryAgain");
    rig.wait(4s);
    rig.shoot("matching-three");
}

TEST_P(Tour, DeferredResults)
{
    rig.startSignedIn();
    // Two results wait at once and are shown one at a time: acknowledging the win brings up the
    // loss.
    rig.server().control("match_result", {{"id", "a"}, {"won", true}, {"coin_delta", 5000}, {"cup_delta", 100}});
    rig.server().control("match_result", {{"id", "b"}, {"won", false}, {"cup_delta", -20}});
    PlayerStateRepository::syncAndApply();
    rig.item("acknowledgeResult");
    rig.wait(1s);
    rig.shoot("deferred-win");
    rig.click("acknowledgeResult");
    rig.settle();
    rig.shoot("deferred-loss");
}
