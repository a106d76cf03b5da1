// What a new player has yet to be shown.
#pragma once

#include "core/async/observable.h"

namespace HokmOnboardingService {

bool shouldShowWelcome();
void markWelcomeSeen();

} // namespace HokmOnboardingService

namespace FirstPlayGuideService {

// While it is, the screens dim all but the way into a first ranked game.
const Observable<bool>& active();
void applyFromServer(bool tutorialPending);

} // namespace FirstPlayGuideService
