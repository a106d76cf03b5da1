/*
 * Keeps named lists of notices in an account's state, each as an object with the array "notices"
 * and the counter "added". An array is read as a copy, changed, and written back whole. Trimming
 * and removing write only the array, so the counter lives on.
 */
#include "devserver/accounts/notices.h"

#include "devserver/accounts/account.h"
#include "devserver/wire/refusal.h"

namespace devserver {

void addNotice(Account& account, const QString& list, QJsonObject notice)
{
    // The number comes from the counter and not from the array's size: after "inbox-1" and
    // "inbox-2" are removed, the next is still "inbox-3".
    const int serial = account.stateOf(list).value("added").toInt() + 1;
    notice["id"] = list + '-' + QString::number(serial);
    auto notices = noticesOf(account, list);
    notices.append(notice);
    account.state[list] = {{"added", serial}, {"notices", notices}};
}

QJsonArray noticesOf(const Account& account, const QString& list)
{
    return account.stateOf(list).value("notices").toArray();
}

std::optional<QJsonObject> findNotice(const Account& account, const QString& list, const QString& value,
                                      const QString& key)
{
    for (const auto notices = noticesOf(account, list); const QJsonValue notice : notices) {
        if (notice[key] == value)
            return notice.toObject();
    }
    return std::nullopt;
}

void keepLatestNotices(Account& account, const QString& list, qsizetype count)
{
    auto notices = noticesOf(account, list);
    // New notices are appended, so the oldest stand in front.
    while (notices.size() > count)
        notices.removeFirst();
    account.state[list]["notices"] = notices;
}

void removeNotice(Account& account, const QString& list, const QString& value, const QString& key)
{
    QJsonArray kept;
    for (const auto notices = noticesOf(account, list); const QJsonValue notice : notices) {
        if (notice[key] != value)
            kept.append(notice);
    }
    account.state[list]["notices"] = kept;
}

void grantThroughInbox(Account& account, const InboxItem& item)
{
    // This comes before any change, as the choice below takes whatever is neither "coins" nor "as"
    // for cups.
    require(account.balancesJson().contains(item.currency), Refusal::invalidArgument, "unknown currency");
    auto& balance = item.currency == "coins" ? account.coins : item.currency == "as" ? account.as : account.cups;
    // The balance stops at zero, but the notice carries the full delta: 30 coins and a delta of
    // -50 leave 0, and the player is told -50.
    balance = std::max<qint64>(balance + item.delta, 0);
    addNotice(account, "inbox",
              {{"currency", item.currency},
               {"delta", item.delta},
               {"message_fa", item.messageFa},
               {"message_en", item.messageEn}});
}

} // namespace devserver
