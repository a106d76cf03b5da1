// A text that counts something: "1 hand", "3 hands". Each language gives the noun after a number the form that it takes
// there. Persian and Turkish keep it singular whatever the number; English has one form for 1 and another for the rest;
// Arabic has its singular, its dual, a plural for 3 to 10 and an accusative singular for 11 to 99 in the last two
// digits.
#pragma once

#include "core/text/formats.h"

// One form of a counted text. Having no default, it makes a text that leaves out a language, or a form of one, fail to
// compile, since a member left out of an aggregate is made from nothing; and being made while compiling, an empty or
// null form fails too.
class CountForm {
public:
    consteval CountForm(const char* text)
        : m_text(text)
    {
        if (text == nullptr || *text == '\0')
            throw "a counted text needs every form of every language";
    }

    operator QString() const { return m_text; }

private:
    const char* m_text;
};

struct EnglishCount {
    CountForm one;
    CountForm other;
};

struct ArabicCount {
    CountForm one;
    CountForm two;
    // 3 to 10, and 103 to 110 and so on.
    CountForm few;
    // 11 to 99, and 111 to 199 and so on.
    CountForm many;
    // 0, 100, 101, 102, 200 and so on.
    CountForm other;
};

struct CountedText {
    CountForm fa;
    EnglishCount en;
    ArabicCount ar;
    CountForm tr;

    // The form for that many, with its %1, %2 and so on still to fill. A sign does not change the form.
    QString form(qint64 count, Language language = currentLanguage()) const
    {
        const qint64 size = count < 0 ? -count : count;
        const qint64 lastTwo = size % 100;
        switch (language) {
        case Language::fa:
            return fa;
        case Language::en:
            return size == 1 ? en.one : en.other;
        case Language::ar:
            return size == 1                    ? ar.one
                : size == 2                     ? ar.two
                : lastTwo >= 3 && lastTwo <= 10 ? ar.few
                : lastTwo >= 11                 ? ar.many
                                                : ar.other;
        case Language::tr:
            break;
        }
        return tr;
    }

    // The count, written as the language writes numbers, in place of %1.
    QString operator()(qint64 count) const { return form(count).arg(formatWithThousandsSeparator(count)); }
    // The count written by the caller, as with a sign or in Western digits.
    QString operator()(qint64 count, const QString& written) const { return form(count).arg(written); }
};
