/*
 * Runs the two greetings of a new player as coroutines that check whether the greeting is due,
 * show a dialog and wait for it to close. The guide dialog answers with the guide to open, which
 * is pushed afterwards. The reward is fetched and claimed before its dialog opens, and the view
 * model turns the offer into localized rows.
 */
#include "features/home/welcome/welcome_dialogs.h"

#include "core/text/formats.h"
#include "core/text/localized_text.h"
#include "features/home/welcome/welcome_texts.h"
#include "services/navigation/navigator.h"
#include "services/onboarding/onboarding_flags.h"
#include "widgets/text/common_texts.h"

namespace {

ScreenOptions greeting(const QString& view)
{
    return {.view = view, .kind = ScreenOptions::Kind::dialog, .veil = 0.82, .dismissible = false};
}

} // namespace

Task<> presentHokmOnboardingWelcomeDialog(RunningPrompt)
{
    if (!HokmOnboardingService::shouldShowWelcome())
        co_return;
    // Closing without a choice gives an empty answer. The welcome still counts as seen then, but
    // no guide opens.
    const auto guide = co_await Navigator::show<HokmOnboardingWelcomeViewModel>();
    HokmOnboardingService::markWelcomeSeen();
    if (guide)
        Navigator::push(Routes::hokmGuide, *guide);
}

Task<> presentWelcomeRewardDialog(RunningPrompt)
{
    if (!co_await WelcomeRewardService::isEligible())
        co_return;
    const auto offer = co_await WelcomeRewardService::fetchOffer();
    // Without an offer the claim is not attempted, and a claim that fails shows no dialog, so the
    // player is not told of a pack that was not credited.
    if (offer && co_await WelcomeRewardService::claim())
        co_await Navigator::show<WelcomeRewardViewModel>(*offer);
}

void maybeShowWelcomeRewardDialog()
{
    AppPromoPromptQueue::enqueue("welcome-reward", presentWelcomeRewardDialog);
}

HokmOnboardingWelcomeViewModel::HokmOnboardingWelcomeViewModel()
    : ScreenViewModel(greeting("Home/HokmOnboardingWelcomeDialog"))
{
}

WelcomeRewardViewModel::WelcomeRewardViewModel(WelcomeRewardOffer offer)
    : ScreenViewModel(greeting("Home/WelcomeRewardDialog"))
    , m_offer(offer)
{
}

QString WelcomeRewardViewModel::coins() const
{
    return CommonTexts::coinsCount(m_offer.coins);
}

QString WelcomeRewardViewModel::giftTickets() const
{
    return WelcomeTexts::giftTicketsRow(m_offer.giftTickets);
}

QString WelcomeRewardViewModel::vipDays() const
{
    // Days are written in plain digits in every language, unlike the amounts above them.
    return WelcomeTexts::vipDaysRow(m_offer.vipDays, QString::number(m_offer.vipDays));
}
