/*
 * Walks through two terms steps in a row and checks that clicking proceed without a new tick of
 * acceptTerms records no acceptance, at the second step as at the first.
 */
#include "rig/view_rig.h"
#include "services/onboarding/terms_acceptance_service.h"

TEST(Terms, EachStepNeedsItsOwnTick)
{
    ViewRig rig;
    rig.start();

    rig.click("proceed");
    rig.press(Qt::Key_Escape);
    EXPECT_FALSE(TermsAcceptanceService::isReligiousAccepted());

    rig.click("acceptTerms");
    rig.click("proceed");
    EXPECT_TRUE(TermsAcceptanceService::isReligiousAccepted());

    rig.click("proceed");
    EXPECT_FALSE(TermsAcceptanceService::isUsageAccepted());

    rig.click("acceptTerms");
    rig.click("proceed");
    EXPECT_TRUE(TermsAcceptanceService::isUsageAccepted());
}
