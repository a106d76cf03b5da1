// The two dialogs that greet a new player: the way to the guides, and the welcome pack.
#pragma once

#include "services/navigation/routes.h"
#include "services/onboarding/welcome_reward_service.h"
#include "services/promo/app_promo_prompt_queue.h"
#include "widgets/model/screen_view_model.h"

// Each shows nothing to a player who has had it.
Task<> presentHokmOnboardingWelcomeDialog(RunningPrompt);
Task<> presentWelcomeRewardDialog(RunningPrompt);
void maybeShowWelcomeRewardDialog();

class HokmOnboardingWelcomeViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")

public:
    using Result = HokmGuideKind;

    HokmOnboardingWelcomeViewModel();

    Q_INVOKABLE void openTutorial() { finish(HokmGuideKind::tutorial); }
    Q_INVOKABLE void openOriginStory() { finish(HokmGuideKind::originStory); }
};

// The pack has been credited by the time that this is shown.
class WelcomeRewardViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QString coins READ coins NOTIFY changed)
    Q_PROPERTY(QString giftTickets READ giftTickets NOTIFY changed)
    Q_PROPERTY(QString vipDays READ vipDays NOTIFY changed)

public:
    explicit WelcomeRewardViewModel(WelcomeRewardOffer offer);

    QString coins() const;
    QString giftTickets() const;
    QString vipDays() const;

private:
    const WelcomeRewardOffer m_offer;
};
