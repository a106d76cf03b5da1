// What the shop sells, with the fields of docs/server-api.md.
#pragma once

#include <QJsonArray>

namespace devserver {

const QJsonArray& shopItems();

} // namespace devserver
