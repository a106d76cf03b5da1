// Every account, the bots' included. An account that is handed out for change is stored at the next commit.
#pragma once

#include "devserver/accounts/account.h"
#include "devserver/wire/pace.h"

#include <ranges>
#include <set>

class QRandomGenerator;

namespace devserver {

class Store;

class Accounts {
public:
    Accounts(Store& store, QRandomGenerator& random);

    Account& create();
    void remove(const QString& id);
    bool wasRemoved(const QString& id) const;

    auto all() const { return std::views::values(m_accounts); }
    const Account* peek(const QString& id) const;
    Account* find(const QString& id);
    // Nothing for an empty value.
    Account* findBy(QString Account::* field, const QString& value);
    Account* findByDevice(const QString& deviceId);
    // Drawn from those that suit.
    Account& anyBot(const std::function<bool(const Account&)>& suits);
    // Throws Refusal when there is no such account.
    Account& get(const QString& id);

    // Who made the latest request: the player that a control switch means when it names none.
    QString latestUserId;
    // Of new accounts that a password signs in to, whose hashing is what costs: for everyone together, as one sender
    // cannot be told from another on loopback. Quicker than any person signs up.
    Pace passwordSignUps{5, 1s};

    void commit();

private:
    Account* findIf(const std::function<bool(const Account&)>& matches);

    Store& m_store;
    QRandomGenerator& m_random;
    std::map<QString, Account> m_accounts;
    std::set<QString> m_handedOut;
};

} // namespace devserver
