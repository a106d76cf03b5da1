/*
 * Filters the text by character class, cuts it to length and, when a maximum is set, checks the
 * number. validate rewrites the text in place and answers Acceptable or Invalid, never
 * Intermediate.
 */
#include "widgets/input/input_filter.h"

#include "core/text/bounded_int_input_formatter.h"

#include <QTextBoundaryFinder>

bool InputFilter::allows(QChar character) const
{
    // isDigit() and isLetterOrNumber() also accept other scripts, such as Persian digits, hence
    // the ASCII test.
    const bool isAscii = character.unicode() < 0x80;
    switch (m_characters) {
    case NoWhitespace:
        return !character.isSpace();
    case Digits:
        return isAscii && character.isDigit();
    case Username:
        return isAscii && (character.isLetterOrNumber() || character == '_');
    case Any:
        break;
    }
    return true;
}

QString InputFilter::cleaned(QString text) const
{
    text.removeIf([this](QChar character) { return !allows(character); });
    if (m_maxLength == 0)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (int count = 0; count < m_maxLength; ++count) {
        // Fewer graphemes than the limit: nothing to cut.
        if (graphemes.toNextBoundary() < 0)
            return text;
    }
    return text.left(graphemes.position());
}

QValidator::State InputFilter::validate(QString& text, int& cursor) const
{
    // Must come before the text is replaced. With Digits, "a1b2" and the cursor at 3, the part
    // before it cleans to "1", so the cursor moves to 1.
    cursor = static_cast<int>(cleaned(text.left(cursor)).size());
    text = cleaned(text);
    const bool isBounded = m_maximum > 0;
    return !isBounded || BoundedIntInputFormatter{m_minimum, m_maximum}.accepts(text) ? Acceptable : Invalid;
}
