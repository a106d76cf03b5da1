/*
 * Keeps a number and its field text in step: typing stores input as it comes, while set() and
 * commit() normalise both.
 */
#include "features/private_tables/forms/form_number.h"

#include <algorithm>
#include <cmath>

void FormNumber::set(qint64 wanted)
{
    // With step 5, 12 becomes 10 and 13 becomes 15; clamping comes after, so a bound off the step
    // can still result.
    const auto rounded = static_cast<qint64>(std::round(static_cast<double>(wanted) / step)) * step;
    value = std::clamp<qint64>(rounded, minimum, maximum);
    text = QString::number(value);
}

void FormNumber::edit(const QString& typed)
{
    text = typed;
    if (typed.isEmpty()) {
        value = 0;
        return;
    }
    bool isNumber = false;
    const auto number = typed.toLongLong(&isNumber);
    if (isNumber)
        value = number;
}

void FormNumber::commit()
{
    bool isNumber = false;
    const auto number = text.toLongLong(&isNumber);
    set(isNumber ? number : minimum);
}
