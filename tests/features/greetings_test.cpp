#include "core/text/formats.h"
#include "features/home/welcome/welcome_dialogs.h"
#include "services/locale/locale_service.h"

#include <gtest/gtest.h>

// The pack's amounts are written as the language writes numbers; its days of VIP stay in plain digits.
TEST(WelcomePack, WritesAmountsInTheLanguagesDigitsAndDaysPlainly)
{
    LocaleService::setLocale(Language::fa);
    const WelcomeRewardViewModel pack({.coins = 12500, .giftTickets = 3, .vipDays = 7});

    EXPECT_EQ(pack.coins(), formatWithThousandsSeparator(12500) + " سکه");
    EXPECT_TRUE(pack.coins().startsWith(QString::fromUtf8("۱۲")));
    EXPECT_EQ(pack.giftTickets(), "۳ آس هدیه");
    EXPECT_EQ(pack.vipDays(), "7 روز اشتراک رایگان VIP");
}
