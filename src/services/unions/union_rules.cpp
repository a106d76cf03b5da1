/*
 * Measures union names and descriptions by the characters a reader sees, and cuts text by the same
 * measure. isCounted decides for both, so counting and clamping agree on which units take up room.
 * Only counting trims first: blanks at the start use up room when text is clamped.
 */
#include "services/unions/union_rules.h"

#include <algorithm>

namespace UnionRules {

namespace {

// Both ends belong to a range. The entries are compared with single UTF-16 units, so a character
// that needs a surrogate pair cannot be listed here.
constexpr std::pair<char16_t, char16_t> ignorableRanges[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x0300, 0x036F}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06ED}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x20D0, 0x20FF},
    {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

// A surrogate pair is counted at its first half.
bool isCounted(QStringView text, qsizetype at)
{
    // A low half without a high half before it still counts as one.
    if (at > 0 && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
        return false;
    const auto unit = text[at].unicode();
    return std::ranges::none_of(ignorableRanges,
                                [&](auto range) { return range.first <= unit && unit <= range.second; });
}

QStringView trimmed(QStringView text)
{
    const auto isBlank = [](QChar unit) { return unit.isSpace() || unit == QChar::ByteOrderMark; };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

int characterCount(QStringView text)
{
    text = trimmed(text);
    int count = 0;
    for (qsizetype at = 0; at < text.size(); ++at)
        count += isCounted(text, at);
    return count;
}

bool exceedsNameLimit(QStringView text)
{
    return characterCount(text) > nameLimit;
}

bool exceedsDescriptionLimit(QStringView text)
{
    return characterCount(text) > descriptionLimit;
}

QString clampToLength(QStringView text, int maximum)
{
    int count = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // The count rises only for counted units, so the cut falls just before the first one too
        // many. With a maximum of 2 and the units a, mark, b, c, the count reaches 3 at index 3
        // and the first three units are kept. A surrogate pair is not split, because its second
        // half never triggers the cut.
        if (isCounted(text, at) && ++count > maximum)
            return text.first(at).toString();
    }
    return text.toString();
}

} // namespace UnionRules
