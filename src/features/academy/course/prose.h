// The long texts of the academy, which are kept in data/ and written in Persian and English.
#pragma once

#include "core/data/json.h"

#include <QStringList>

namespace Prose {

Json load(const QString& file);

// { fa, en } in the current language: Persian for Persian and English for any other. A plain text stands as it is.
QString textOf(const Json& text);
QStringList linesOf(const Json& texts);

} // namespace Prose
