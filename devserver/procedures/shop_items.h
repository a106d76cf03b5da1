// What the shop sells, with the fields of docs/server-api.md.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace devserver {

const QJsonArray& shopItems();
std::optional<QJsonObject> findItem(const QJsonArray& items, const QString& id);

// The same goods under another id, at that percentage of their price.
QJsonObject discounted(const QJsonObject& item, const QString& id, int percent);

} // namespace devserver
