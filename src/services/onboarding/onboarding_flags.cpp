/*
 * Keeps two unrelated flags: the welcome is remembered in the preferences, while the first play
 * guide lives in process memory and follows the server.
 */
#include "services/onboarding/onboarding_flags.h"

#include "core/data/preferences.h"
#include "core/process_wide.h"

namespace {

const PreferenceKey<bool> welcomeSeenKey{"hokm_onboarding_welcome_seen"};

struct State {
    Observable<bool> firstPlayGuide;
};

} // namespace

bool HokmOnboardingService::shouldShowWelcome()
{
    // A flag that was never stored also means that the welcome is due.
    return Preferences::get(welcomeSeenKey) != true;
}

void HokmOnboardingService::markWelcomeSeen()
{
    Preferences::set(welcomeSeenKey, true);
}

const Observable<bool>& FirstPlayGuideService::active()
{
    return processWide<State>().firstPlayGuide;
}

void FirstPlayGuideService::applyFromServer(bool tutorialPending)
{
    processWide<State>().firstPlayGuide.set(tutorialPending);
}
