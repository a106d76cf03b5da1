/*
 * Checks which language changes are announced and which survive a sign-out.
 */
#include "core/data/preferences.h"
#include "services/locale/locale_service.h"
#include "support/test_environment.h"

TEST(LocaleService, OnlyThePlayersOwnChoiceGoesToTheServer)
{
    int changes = 0;
    int choices = 0;
    Owner listener;
    listener.watch(LocaleService::changed(), [&] { ++changes; });
    listener.watch(LocaleService::chosen(), [&] { ++choices; });

    // Repeating "en" and applying "de" change nothing, so "en" and "tr" make two changes, of which
    // one is the player's choice.
    LocaleService::setLocale(Language::en);
    LocaleService::setLocale(Language::en);
    LocaleService::applyFromServer("de");
    LocaleService::applyFromServer("tr");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(choices, 1);

    LocaleService::resetForSignOut();
    EXPECT_EQ(currentLanguage(), Language::fa);
    LocaleService::init();
    EXPECT_EQ(currentLanguage(), Language::tr);
}
