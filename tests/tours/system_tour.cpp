/*
 * Shoots screens that stand in the way of the game: the terms, the exit dialog, the connection,
 * maintenance and version gates, and a server without the game's procedures.
 */
#include "services/backend/unstable_link_service.h"
#include "services/platform/desktop_window_service.h"
#include "tours/tour.h"

TEST_P(Tour, Terms)
{
    rig.start();
    rig.item("acceptTerms");
    rig.shoot("terms-religious");
    // Both parts of the terms have an acceptTerms item, and proceed leads from the first to the
    // second.
    rig.click("acceptTerms");
    rig.click("proceed");
    rig.click("acceptTerms");
    rig.shoot("terms-usage");
}

TEST_P(Tour, ExitDialog)
{
    rig.start();
    DesktopWindowService::requestExit();
    rig.settle();
    rig.shoot("exit-dialog");
}

TEST_P(Tour, Gates)
{
    rig.startSignedIn();
    {
        // The returned value lives to the end of this block, so it is gone before maintenance
        // begins.
        const auto weakLink = UnstableLinkService::pin();
        rig.item("weakLink");
        rig.shoot("weak-link");
    }
    rig.server().control("maintenance", {{"phase", "downtime"}});
    rig.item("maintenance");
    rig.shoot("maintenance");
    rig.server().control("app_version", {{"update_required", true}, {"latest_version", "1.1.0"}});
    rig.item("updateRequired");
    rig.shoot("update-required");
}

TEST_P(Tour, ServerWithoutGame)
{
    rig.startSignedIn({}, [this] { rig.server().control("procedures", {{"off", "all"}}); });
    rig.item("serverWithoutGame");
    rig.shoot("server-without-game");
}
