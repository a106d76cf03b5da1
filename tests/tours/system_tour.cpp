#include "services/platform/desktop_window_service.h"
#include "tours/tour.h"

TEST_P(Tour, Terms)
{
    rig.start();
    rig.item("acceptTerms");
    rig.shoot("terms-religious");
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
