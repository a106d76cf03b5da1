// What founding a union costs, and how long its name and description may be.
#pragma once

#include <QString>

namespace UnionRules {

inline constexpr qint64 creationFee = 50'000;
inline constexpr int nameLimit = 32;
inline constexpr int descriptionLimit = 90;

// The code points of the trimmed text, without vowel marks, joiners, direction marks and the like.
int characterCount(QStringView text);
bool exceedsNameLimit(QStringView text);
bool exceedsDescriptionLimit(QStringView text);
// The longest beginning with at most that many counted characters. The last one keeps its marks.
QString clampToLength(QStringView text, int maximum);

} // namespace UnionRules
