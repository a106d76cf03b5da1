// A text that exists in Persian and English only. Whoever does not read Persian gets the English.
#pragma once

#include "core/text/language.h"

struct BilingualText {
    QString fa;
    QString en;

    QString operator()() const { return currentLanguage() == Language::fa ? fa : en; }
    bool operator==(const BilingualText&) const = default;
};
