// The covers that the table is laid out to have: a text that a player reads under a card or mark drawn after it. Each
// is listed by the name of what the text is part of and of what lies over it, as the table's judge knows them; every
// other such cover is a fault.
#pragma once

#include <QString>

namespace TableCovers {

bool laidOut(const QString& text, const QString& over);

} // namespace TableCovers
