/*
 * Checks the sizing rules with fixed windows and expected numbers.
 */
#include "widgets/theme/app_metrics.h"

#include <gmock/gmock.h>

TEST(AppResponsive, ScalesAgainstTheReferenceScreenWithinBounds)
{
    EXPECT_DOUBLE_EQ((AppResponsive{{390, 844}}.scale()), 1);
    EXPECT_DOUBLE_EQ((AppResponsive{{1920, 1080}}.scale()), 1.15);
    // Half the reference width turns 12 into 9, a factor of 0.75 and not 0.5. The large screen
    // gives 13.2, a factor of 1.1 although its scale is 1.15.
    EXPECT_DOUBLE_EQ((AppResponsive{{195, 844}}.spacing(12)), 9);
    EXPECT_DOUBLE_EQ((AppResponsive{{1920, 1080}}.spacing(12)), 13.2);
}

TEST(AppBreakpoints, CapWidthsByTheWindow)
{
    EXPECT_EQ((AppBreakpoints{{500, 800}}.dialogMaxWidth()), 500);
    EXPECT_EQ((AppBreakpoints{{700, 900}}.dialogMaxWidth(true)), 480);
    // The argument is the width on offer: 1000 is cut to 820 here, while 850 passes unchanged
    // below.
    EXPECT_EQ((AppBreakpoints{{1280, 720}}.gameLobbyContentMaxWidth(1000)), 820);
    EXPECT_EQ((AppBreakpoints{{900, 590}}.gameLobbyContentMaxWidth(850)), 850);
    EXPECT_EQ((AppBreakpoints{{1280, 500}}.hokmPlayTableMaxWidth(1200)), 925);
    EXPECT_NEAR((AppBreakpoints{{1280, 720}}.gameplayLevelsGridMaxWidth(1000, 452)), 494.4, 0.01);
}
