/*
 * Shoots the pages where private tables are joined and created. The two hub tests first show the
 * page to an account without VIP, then call becomeVip while it is open and shoot again. The last
 * test shows the delete dialog alone.
 */
#include "services/account/player_state_repository.h"
#include "services/navigation/navigator.h"
#include "tours/tour.h"

namespace {

// The grant is made on the server and the sync is awaited, so that the next shot does not still
// show the page without VIP.
void becomeVip(ViewRig& rig)
{
    rig.server().control("vip", {{"days", 30}});
    await(PlayerStateRepository::syncAndApply());
    rig.settle();
}

} // namespace

TEST_P(Tour, ExclusiveTables)
{
    rig.startSignedIn({{"coins", 80'000}, {"level", 12}});
    rig.click("exclusive_game");
    rig.item("exclusiveTable");
    rig.settle();
    rig.shoot("exclusive-join");
    rig.click("tab-1");
    rig.settle();
    rig.shoot("exclusive-create-no-vip");

    becomeVip(rig);
    rig.click("players-1");
    rig.settle();
    rig.shoot("exclusive-create");
    Navigator::push(Routes::exclusiveCreateTable);
    rig.settle();
    rig.shoot("exclusive-create-table");
}

TEST_P(Tour, FriendlyTables)
{
    rig.startSignedIn();
    rig.click("period_game");
    rig.settle();
    rig.shoot("friendly-no-vip");

    becomeVip(rig);
    rig.shoot("friendly");
    rig.click("createFor-3");
    rig.settle();
    rig.shoot("friendly-create");
}

TEST_P(Tour, TableDeleteDialog)
{
    rig.startSignedIn();
    Navigator::push(Routes::tableDeleteConfirmDialog);
    rig.settle();
    rig.shoot("table-delete");
}
