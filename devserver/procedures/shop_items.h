// What the shop sells, with the fields of docs/server-api.md.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace devserver {

const QJsonArray& shopItems();
std::optional<QJsonObject> findItem(const QJsonArray& items, const QString& id);
// Whether the item of this id is a trial: a few days of a subscription at a low price, sold once to an account.
bool isTrial(const QString& id);

// The same goods under another id, at that percentage of their price, or at the least price of a pack of currency if
// that is more.
QJsonObject discounted(const QJsonObject& item, const QString& id, int percent);
// What a pack of one currency costs at least in the other, so that buying it and changing back at the shop's own
// rates gains nothing; 0 for other goods.
qint64 leastPriceOf(const QJsonObject& item);

} // namespace devserver
