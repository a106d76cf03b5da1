#include "app/app_router.h"

#include "features/system/desktop_exit_app_view_model.h"
#include "features/terms/terms_acceptance_view_model.h"
#include "services/navigation/navigator.h"
#include "services/onboarding/terms_acceptance_service.h"

namespace {

std::shared_ptr<Screen> resolvePostSplashScreen(NoArgument)
{
    if (!TermsAcceptanceService::isReligiousAccepted())
        return std::make_shared<TermsAcceptanceViewModel>(TermsAcceptanceStep::religious);
    return std::make_shared<TermsAcceptanceViewModel>(TermsAcceptanceStep::usage);
}

} // namespace

void AppRouter::defineRoutes()
{
    using Navigator::define;

    define(Routes::root, resolvePostSplashScreen);
    define(Routes::entry, resolvePostSplashScreen);

    // Ranked play

    // Private tables

    // Profile, shop and settings

    // Community

    // Academy and support

    // Dialogs that services open
    define<DesktopExitAppViewModel>(Routes::exitDialog);
}
