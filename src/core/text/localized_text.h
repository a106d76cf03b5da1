// One text in the four languages. It is declared beside the code that shows it.
#pragma once

#include "core/text/language.h"

struct LocalizedText {
    const char* fa;
    const char* en;
    const char* ar;
    const char* tr;

    QString in(Language language) const { return std::array{fa, en, ar, tr}[static_cast<std::size_t>(language)]; }

    // The text in the current language, with the arguments in place of %1, %2 and so on.
    template <class... Texts>
    QString operator()(const Texts&... arguments) const
    {
        if constexpr (sizeof...(arguments) == 0)
            return in(currentLanguage());
        else
            return in(currentLanguage()).arg(QString(arguments)...);
    }

    bool operator==(const LocalizedText&) const = default;
};

inline constexpr LocalizedText productName{
    .fa = "ولتوران حکم",
    .en = "Zuvoverav Eduz",
    .ar = "فرتان الحكم",
    .tr = "Zuvoverav Eduz",
};
