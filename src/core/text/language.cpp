/*
 * Keeps the language in force and the locale of each language in one process-wide state, made on
 * first use.
 */
#include "core/text/language.h"

#include "core/process_wide.h"

namespace {

struct State {
    Observable<Language> language{Language::fa};
    // In the order of the enum Language, because localeOf uses the enum's value as the index.
    const std::array<QLocale, allLanguages.size()> locales{QLocale::Persian, QLocale::English, QLocale::Arabic,
                                                           QLocale::Turkish};
};

} // namespace

const QLocale& localeOf(Language language)
{
    return processWide<State>().locales[static_cast<std::size_t>(language)];
}

Observable<Language>& appLanguage()
{
    return processWide<State>().language;
}
