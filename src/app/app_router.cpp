#include "app/app_router.h"

#include "app/entry_flow.h"
#include "features/system/desktop_exit_app_view_model.h"
#include "services/navigation/navigator.h"

void AppRouter::defineRoutes()
{
    using Navigator::define;

    EntryFlow::defineRoutes();

    // Ranked play

    // Private tables

    // Profile, shop and settings

    // Community

    // Academy and support

    // Dialogs that services open
    define<DesktopExitAppViewModel>(Routes::exitDialog);
}
