// Lists of things that a player is told until the client acknowledges them: inbox items, match results, prizes.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace devserver {

struct Account;

// The notice gets an "id" that the list has never used.
void addNotice(Account& account, const QString& list, QJsonObject notice);
QJsonArray noticesOf(const Account& account, const QString& list);
std::optional<QJsonObject> findNotice(const Account& account, const QString& list, const QString& value,
                                      const QString& key = "id");
void keepLatestNotices(Account& account, const QString& list, qsizetype count);
// Removes the notices whose `key` has that value.
void removeNotice(Account& account, const QString& list, const QString& value, const QString& key = "id");

struct InboxItem {
    // "coins", "as" or "cups".
    QString currency = "coins";
    qint64 delta = 0;
    QString messageFa;
    QString messageEn;
};

// Changes the balance and tells the player through the wallet inbox.
void grantThroughInbox(Account& account, const InboxItem& item);

} // namespace devserver
