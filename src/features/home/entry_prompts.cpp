/*
 * Builds the list of entry steps first and then awaits them in turn, so that one dialog follows
 * another. The greetings come before the news, and the personal offer comes last. Whether a game
 * or the first-play guide is active is asked once, before the first step.
 */
#include "features/home/entry_prompts.h"

#include "core/process_wide.h"
#include "features/home/welcome/welcome_dialogs.h"
#include "services/auth/auth_method_service.h"
#include "services/focus/game_focus_service.h"
#include "services/navigation/navigator.h"
#include "services/onboarding/onboarding_flags.h"
#include "services/shop/shop_personal_offer_service.h"

namespace {

struct State {
    // Lives as long as the process, so reopening the home page does not bring the reminder back.
    bool secureAccountReminderShown = false;
};

Task<> presentSecureAccountReminderDialog(RunningPrompt)
{
    // The exchange asks and sets in one go. It is not reached when a phone is linked, so the flag
    // stays unset then.
    if (AuthMethodService::isPhoneLinked() || std::exchange(processWide<State>().secureAccountReminderShown, true))
        co_return;
    if (co_await Navigator::push(Routes::secureAccountDialog) == true)
        co_await Navigator::push(Routes::linkPhoneDialog);
}

bool holdsLiveOffer()
{
    return std::ranges::any_of(ShopPersonalOfferService::activeOffers().value(),
                               [](const ShopPersonalOffer& offer) { return offer.expiresAt > Clock::now(); });
}

Task<> presentPersonalOfferOnEntry(RunningPrompt running, PromptJob present)
{
    if (!holdsLiveOffer())
        co_await ShopPersonalOfferService::syncFromServer();
    // Asked again, because the sync may have brought an offer.
    if (holdsLiveOffer() && present)
        co_await present(running);
}

} // namespace

Task<> presentEntryPrompts(RunningPrompt running, HomePrompts prompts, std::weak_ptr<const void> home)
{
    if (GameFocusService::isActive() || FirstPlayGuideService::active().value())
        co_return;

    std::vector<PromptJob> steps{presentHokmOnboardingWelcomeDialog, presentSecureAccountReminderDialog,
                                 presentWelcomeRewardDialog};
    for (const auto& news : prompts.news)
        steps.push_back(news.present);
    // The references point to this coroutine's own parameters, which outlive the awaited steps.
    steps.emplace_back(
        [&](RunningPrompt step) { return presentPersonalOfferOnEntry(step, prompts.personalOffer.present); });

    for (const auto& step : steps) {
        if (home.expired())
            co_return;
        co_await step(running);
    }
}
