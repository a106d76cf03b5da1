/*
 * Sets the app's language, stores it and tells listeners where the change came from. setLocale()
 * and applyFromServer() share switchTo(), which notifies changed(), but only setLocale() goes on
 * to notify chosen(), so a language from the server is not announced as the player's choice.
 * init() and resetForSignOut() set the language without storing it or notifying either event.
 */
#include "services/locale/locale_service.h"

#include "core/data/preferences.h"
#include "core/process_wide.h"

namespace LocaleService {
namespace {

const PreferenceKey<QString> localeKey{"app_locale"};

struct State {
    Event<> changed;
    Event<> chosen;
};

State& state()
{
    return processWide<State>();
}

bool switchTo(Language language)
{
    // Choosing the current language again writes nothing and notifies nobody.
    if (language == currentLanguage())
        return false;
    appLanguage().set(language);
    Preferences::set(localeKey, languageCodes.nameOf(language));
    state().changed.notify();
    return true;
}

} // namespace

void init()
{
    if (const auto stored = languageCodes.parse(Preferences::get(localeKey).value_or(QString())))
        appLanguage().set(*stored);
}

void setLocale(Language language)
{
    if (switchTo(language))
        state().chosen.notify();
}

void applyFromServer(const QString& code)
{
    if (const auto language = languageCodes.parse(code))
        switchTo(*language);
}

void resetForSignOut()
{
    appLanguage().set(Language::fa);
}

const Event<>& changed()
{
    return state().changed;
}

const Event<>& chosen()
{
    return state().chosen;
}

} // namespace LocaleService
