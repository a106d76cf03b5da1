/*
 * Walks through unions, the ranking and the hall of fame, mixing clicks in the client with changes
 * made directly on the test server. The union test founds a union, brings in a second player as a
 * member and then shoots the owner's pages. The other two tests grant a prize or raise the cups on
 * the server and shoot what the client shows in answer.
 */
#include "server/test_player.h"
#include "services/account/player_state_repository.h"
#include "services/navigation/navigator.h"
#include "services/toast/app_top_toast.h"
#include "tours/tour.h"

TEST_P(Tour, Unions)
{
    rig.startSignedIn({{"coins", 80'000}, {"cups", 1'250}});
    rig.click("menu-union");
    rig.shoot("union-top");
    rig.click(*rig.findAll("unionRow").first());
    rig.shoot("union-preview");
    rig.click("searchUnion");
    rig.shoot("union-search");

    rig.click("createUnion");
    rig.click("unionFlag");
    rig.shoot("union-flags");
    rig.click("union-flag-12");
    AppTopToast::dismiss();
    rig.click("unionName");
    rig.type("Royal Flush");
    rig.click("unionDescription");
    rig.type("We play every evening");
    rig.shoot("union-create");
    rig.click("submitUnion");
    rig.shoot("union-fee");
    rig.click("yes");
    AppTopToast::dismiss();

    TestPlayer bita(rig.server(), "Bita");
    // The search relies on the name typed above, and its first entry is passed whole as the join
    // request, so the union must exist on the server by now.
    bita.rpc("union_join", bita.rpc("union_search", {{"query", "Royal"}})["entries"].toArray().first().toObject());
    rig.click("createUnion");
    rig.shoot("union-member-notice");
    rig.click("myUnion");
    rig.shoot("union-own");
    rig.click("editUnion");
    rig.click("deleteUnion");
    rig.shoot("union-delete");
}

TEST_P(Tour, Ranking)
{
    rig.startSignedIn({{"cups", 1'250}});
    rig.click("menu-ranking");
    rig.shoot("ranking-overall");
    rig.click("period-2");
    rig.shoot("ranking-vip");
    rig.server().control("ranking_prize", {{"period", "weekly"}, {"rank", 2}});
    rig.item("rewardGotIt");
    rig.settle();
    rig.shoot("ranking-reward");
}

TEST_P(Tour, HallOfFame)
{
    rig.startSignedIn();
    rig.server().control("account", {{"cups", 260'000}});
    PlayerStateRepository::syncAndApply();
    rig.item("goToHall");
    rig.settle();
    rig.shoot("hall-award");
    // The number of clicks is not fixed: the button is pressed until the route has changed, and
    // not at all if the hall is already showing.
    while (!Navigator::isShowing(Routes::hallOfFame.name))
        rig.click("goToHall");
    rig.settle();
    rig.shoot("hall-wall");

    rig.click("plaque-1");
    rig.settle();
    rig.shoot("hall-close-up");
    rig.click("cupGuide");
    rig.shoot("hall-guide");
    rig.click("closeGuide");
    rig.click("closeFocus");
    rig.settle();
    rig.click("cup-9");
    rig.wait(1500ms);
    rig.shoot("hall-visit");
    rig.item("closeGuide");
}
