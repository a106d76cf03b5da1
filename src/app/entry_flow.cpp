/*
 * Binds three routes to functions that choose a page from the current gate, terms, sign-in and
 * setup state. The root page is also remembered weakly in process-wide state: while it is still
 * open, a change of the entry gate replaces everything with the root route, so the choice is made
 * again. Once that page has closed, gate changes no longer move the user.
 */
#include "app/entry_flow.h"

#include "app/app_bootstrap.h"
#include "app/feature_prompts.h"
#include "core/process_wide.h"
#include "features/home/home_view_model.h"
#include "features/profile_setup/profile_setup_view_model.h"
#include "features/sign_in/auth_landing_view_model.h"
#include "features/splash/splash_view_model.h"
#include "features/support/blocked/account_blocked_view_model.h"
#include "features/terms/terms_acceptance_view_model.h"
#include "services/auth/auth_method_service.h"
#include "services/backend/backend_bootstrap.h"
#include "services/maintenance/app_gates.h"
#include "services/navigation/navigator.h"
#include "services/onboarding/terms_acceptance_service.h"
#include "services/profile/user_profile_service.h"

namespace EntryFlow {
namespace {

struct State : Owner {
    // The splash, or the gate in its place. The gates choose the first page only until the splash has led on.
    std::weak_ptr<Screen> gatedPage;
};

State& state()
{
    return processWide<State>();
}

std::shared_ptr<Screen> pageFor(AppGate gate)
{
    switch (gate) {
    case AppGate::updateRequired: // its own screen covers this page, and every other
    case AppGate::maintenance:
        return std::make_shared<ScreenViewModel>(ScreenOptions{.view = "System/ServerUnavailablePage"});
    case AppGate::serverWithoutGame:
        return std::make_shared<ScreenViewModel>(ScreenOptions{.view = "System/ServerWithoutGamePage"});
    case AppGate::accountBlocked:
        return std::make_shared<AccountBlockedViewModel>();
    case AppGate::none:
        break;
    }
    // Reached for AppGate::none, whose case only leaves the switch.
    return std::make_shared<SplashViewModel>(AppBootstrap::localReady());
}

std::shared_ptr<Screen> resolveFirstScreen(NoArgument)
{
    const auto page = pageFor(AppGates::entryGate().value());
    // Whatever the gate gave is remembered, not just the splash, so a gate page can give way to
    // the splash again when its gate lifts.
    state().gatedPage = page;
    return page;
}

void onEntryGateChanged()
{
    // Both checks count: the pointer may be expired, or something may still hold a page that has
    // closed.
    if (const auto page = state().gatedPage.lock(); page && !page->isClosed())
        Navigator::replaceAll(Routes::root);
}

std::shared_ptr<Screen> resolvePostAuthScreen(NoArgument)
{
    if (UserProfileService::isSetupComplete())
        return std::make_shared<HomeViewModel>(FeaturePrompts::forHome());
    return std::make_shared<ProfileSetupViewModel>();
}

// The first unmet step wins, so the order of the checks is the order of the pages. With the
// religious terms accepted and the usage terms not, this gives the usage step, whatever the
// sign-in state.
std::shared_ptr<Screen> resolvePostSplashScreen(NoArgument)
{
    if (!TermsAcceptanceService::isReligiousAccepted())
        return std::make_shared<TermsAcceptanceViewModel>(TermsAcceptanceStep::religious);
    if (!TermsAcceptanceService::isUsageAccepted())
        return std::make_shared<TermsAcceptanceViewModel>(TermsAcceptanceStep::usage);
    // Having chosen a method is not enough on its own: the landing page also comes back whenever
    // the backend needs a sign-in.
    if (!AuthMethodService::hasChosen() || BackendBootstrap::needsSignIn())
        return std::make_shared<AuthLandingViewModel>();
    return resolvePostAuthScreen({});
}

} // namespace

void defineRoutes()
{
    Navigator::define(Routes::root, resolveFirstScreen);
    Navigator::define(Routes::entry, resolvePostSplashScreen);
    Navigator::define(Routes::signedIn, resolvePostAuthScreen);
    // The subscription belongs to the process-wide state and so outlasts this call. A second call
    // would add a second listener.
    state().watch(AppGates::entryGate(), onEntryGateChanged);
}

} // namespace EntryFlow
