// The one resolver of asset names such as "assets/images/icons/coin.png". It never leaves the asset folder.
#pragma once

#include "core/data/json.h"

namespace Assets {

void setFolder(const QString& folder);

// The file or folder of that name; nothing when it does not exist or the name leads outside.
std::optional<QString> resolve(const QString& name);
std::optional<QByteArray> read(const QString& name);
std::optional<Json> readJson(const QString& name);

} // namespace Assets
