// The four languages of the client, and the one that is in force.
#pragma once

#include "core/async/observable.h"
#include "core/data/enum_names.h"

#include <QLocale>

enum class Language { fa, en, ar, tr };

inline constexpr std::array allLanguages{Language::fa, Language::en, Language::ar, Language::tr};
inline constexpr auto languageCodes = enumNames<Language>("fa", "en", "ar", "tr");

constexpr bool isRightToLeft(Language language)
{
    return language == Language::fa || language == Language::ar;
}

const QLocale& localeOf(Language language);

// Persian until LocaleService sets another.
Observable<Language>& appLanguage();

inline Language currentLanguage()
{
    return appLanguage().value();
}
