// Every account, the bots' included. An account that is handed out for change is stored at the next commit.
#pragma once

#include "devserver/accounts/account.h"
#include "devserver/accounts/tries.h"
#include "devserver/wire/bucket.h"

#include <ranges>
#include <set>

class QRandomGenerator;

namespace devserver {

class Store;

class Accounts {
public:
    Accounts(Store& store, QRandomGenerator& random);

    Account& create();
    // The id is taken by value, since a caller's is often the account's own, which the removal frees.
    void remove(QString id);
    bool wasRemoved(const QString& id) const;

    auto all() const { return std::views::values(m_accounts); }
    const Account* peek(const QString& id) const;
    Account* find(const QString& id);
    // Nothing for an empty value. The field is one of the ways in (handle, custom id, address, user name, phone) or
    // the unique id.
    Account* findBy(QString Account::* field, const QString& value);
    Account* findByDevice(const QString& deviceId);
    // Those with any cups, and the bots: a few among all the guests that ever came.
    std::vector<const Account*> withCups();
    std::vector<const Account*> bots();
    // Drawn from those that suit.
    Account& anyBot(const std::function<bool(const Account&)>& suits);
    // Throws Refusal when there is no such account.
    Account& get(const QString& id);

    // Who made the latest request: the player that a control switch means when it names none.
    QString latestUserId;
    Bucket passwordSignUps{Tries::passwordSignUps};
    Bucket deviceSignUps{Tries::deviceSignUps};

    // Writes the accounts handed out into the store.
    void commit();
    // Reads again those of the store's documents that were put back.
    void undo(const std::vector<QString>& documents);

private:
    // What finds each account, kept up with the accounts handed out for change before anything is looked up.
    struct Index {
        // Each key of a way in, to the accounts that it finds: one, unless two accounts were given the same.
        std::map<QString, std::set<QString>> byKey;
        std::set<QString> withCups;
        std::set<QString> bots;
        // The keys under which each account is filed.
        std::map<QString, std::vector<QString>> keysOf;
    };

    Account* findByKey(const QString& key);
    std::vector<const Account*> accountsOf(const std::set<QString>& ids);
    void file(const QString& id);
    void fileTheHandedOut();

    Store& m_store;
    QRandomGenerator& m_random;
    std::map<QString, Account> m_accounts;
    std::set<QString> m_handedOut;
    Index m_index;
};

} // namespace devserver
