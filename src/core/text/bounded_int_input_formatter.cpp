/*
 * Takes an edit that is empty, or that has only ASCII digits, does not exceed max and reaches min
 * once filled up with nines.
 */
#include "core/text/bounded_int_input_formatter.h"

bool BoundedIntInputFormatter::accepts(const QString& text) const
{
    if (text.isEmpty())
        return true;
    if (!std::ranges::all_of(text, [](QChar character) { return character >= u'0' && character <= u'9'; }))
        return false;

    bool parsed = false;
    const qint64 value = text.toLongLong(&parsed);
    if (!parsed || value > max)
        return false;
    // With bounds 500 to 900, "4" is padded to 499 and refused, while "5" becomes 599 and is
    // taken.
    return text.leftJustified(QString::number(max).size(), '9').toLongLong() >= min;
}
