/*
 * Picks the text and label for the step given at construction, and on proceed() marks that step as
 * accepted and starts again from the entry route. Each choice tests only for the religious step,
 * so any other value is treated as usage.
 */
#include "features/terms/terms_acceptance_view_model.h"

#include "features/terms/terms_texts.h"
#include "services/navigation/navigator.h"
#include "services/onboarding/terms_acceptance_service.h"
#include "widgets/text/common_texts.h"

TermsAcceptanceViewModel::TermsAcceptanceViewModel(TermsAcceptanceStep step)
    : ScreenViewModel({.view = "Terms/TermsAcceptanceScreen"})
    , m_step(step)
{
}

QString TermsAcceptanceViewModel::terms() const
{
    return m_step == TermsAcceptanceStep::religious ? TermsTexts::religious() : TermsTexts::usage();
}

QString TermsAcceptanceViewModel::proceedLabel() const
{
    return m_step == TermsAcceptanceStep::religious ? TermsTexts::next() : CommonTexts::proceed();
}

void TermsAcceptanceViewModel::toggleAccepted()
{
    update(m_accepted, !m_accepted);
}

void TermsAcceptanceViewModel::proceed()
{
    // Without a tick, or once the screen is closed, nothing is marked and no route changes.
    if (!m_accepted || isClosed())
        return;
    if (m_step == TermsAcceptanceStep::religious)
        TermsAcceptanceService::markReligiousAccepted();
    else
        TermsAcceptanceService::markUsageAccepted();
    Navigator::replaceAll(Routes::entry);
}
