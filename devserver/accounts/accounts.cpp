/*
 * Holds every account in memory, with an index by sign-in key, cups and bots, on top of a store of
 * JSON documents. Callers change accounts directly through the pointers and references they are
 * given, so each id handed out is remembered in `m_handedOut`. Searches through the index first
 * file those accounts anew, and `commit()` writes the ones that differ from their documents.
 * `undo()` goes the other way and rebuilds accounts from the store.
 */
#include "devserver/accounts/accounts.h"

#include "core/async/clock.h"
#include "core/data/json.h"
#include "devserver/accounts/bot_roster.h"
#include "devserver/accounts/store.h"
#include "devserver/wire/refusal.h"
#include "devserver/wire/values.h"

#include <QRandomGenerator>

namespace devserver {
namespace {

constexpr qint64 startingCoins = 5000;
constexpr qint64 startingAs = 3;
constexpr qint64 firstPublicId = 10'000'001;
constexpr int handleLength = 10;
constexpr auto documentPrefix = "account/";

// The fields that find an account, each filed in the index under a name of its own; the devices are filed too.
struct Way {
    QString Account::* field;
    const char* name;
};

constexpr std::array waysIn{Way{&Account::handle, "handle"}, Way{&Account::customId, "custom"},
                            Way{&Account::email, "email"},   Way{&Account::username, "username"},
                            Way{&Account::phone, "phone"},   Way{&Account::uniqueId, "unique"}};

QString keyOf(const char* way, const QString& value)
{
    // The line break keeps the kinds apart: the same text as a handle and as a username makes two
    // different keys.
    return QLatin1String(way) + '\n' + value;
}

std::vector<QString> keysOf(const Account& account)
{
    std::vector<QString> keys;
    for (const auto& [field, name] : waysIn) {
        // An empty field is not filed, or all accounts without an email would share one key.
        if (!(account.*field).isEmpty())
            keys.push_back(keyOf(name, account.*field));
    }
    for (const auto& device : account.devices)
        keys.push_back(keyOf("device", device));
    return keys;
}

// Read strictly: an account that cannot be read stops the server rather than be taken for none, or for one without
// coins.
Account readAccount(const Store& store, const QJsonObject& stored)
{
    const auto refuse = [&](const QString& why) {
        return std::runtime_error(
            QString("cannot use the state file %1: it holds the account %2, which cannot be read: %3")
                .arg(store.file(), stored["id"].toString(), why)
                .toStdString());
    };
    try {
        auto account = Account::fromStored(stored);
        // Every account is found by its id, so one without is as good as lost.
        if (account.id.isEmpty())
            throw refuse("it has no id");
        return account;
    } catch (const JsonError& error) {
        throw refuse(error.what());
    }
}

} // namespace

Accounts::Accounts(Store& store, QRandomGenerator& random)
    : m_store(store)
    , m_random(random)
{
    for (const auto& stored : store.readAll(documentPrefix)) {
        // Loading hands nothing out, so the refund below is made in memory only. A document with
        // 900 coins and a stake of 100 gives 1000 and 0 here, and gives the same again if the
        // server restarts before the account is committed.
        auto account = readAccount(store, stored);
        // No match outlives the server.
        account.coins += std::exchange(account.stake, 0);
        m_accounts[account.id] = account;
        file(account.id);
    }
    if (m_accounts.empty())
        createBots(*this, random);
}

Account& Accounts::create()
{
    auto& counters = m_store.edit("counters");
    const qint64 created = counters["accounts"].toInteger();
    // `remove()` does not lower this counter, so a removed account's public id does not come round
    // again.
    counters["accounts"] = created + 1;

    Account account{.id = newUuid(m_random),
                    .publicId = firstPublicId + created,
                    .createdAt = Clock::now(),
                    .updatedAt = Clock::now(),
                    .coins = startingCoins,
                    .as = startingAs};
    while (account.handle.size() < handleLength)
        account.handle += QChar('a' + m_random.bounded('z' - 'a' + 1));
    m_accounts[account.id] = account;
    // Going through `get()` marks the new account as handed out, which is what gets it filed and,
    // at `commit()`, stored.
    return get(account.id);
}

// The id is taken by value, since a reference to the account's own id would dangle once the
// account is erased, and `file()` still needs it. The account must exist: erasing the end of the
// map is undefined.
void Accounts::remove(QString id)
{
    m_store.edit("removed_accounts")[id] = true;
    m_store.remove(documentPrefix + id);
    // An id left here would make `commit()` throw when it looks the account up with `at()`.
    m_handedOut.erase(id);
    m_accounts.erase(m_accounts.find(id));
    // With the account gone, this only clears its entries from the index.
    file(id);
}

bool Accounts::wasRemoved(const QString& id) const
{
    return m_store.read("removed_accounts").contains(id);
}

// For reading only: the account is not marked as handed out, so looking at it costs no filing or
// comparison later.
const Account* Accounts::peek(const QString& id) const
{
    const auto found = m_accounts.find(id);
    return found == m_accounts.end() ? nullptr : &found->second;
}

Account* Accounts::find(const QString& id)
{
    const auto found = m_accounts.find(id);
    if (found == m_accounts.end())
        return nullptr;
    m_handedOut.insert(id);
    return &found->second;
}

Account* Accounts::findByKey(const QString& key)
{
    // A caller may have changed a key field since the account was last filed, so the index is
    // brought up to date before it is searched.
    fileTheHandedOut();
    const auto found = m_index.byKey.find(key);
    return found == m_index.byKey.end() ? nullptr : find(*found->second.begin());
}

Account* Accounts::findBy(QString Account::* field, const QString& value)
{
    // Only the fields listed in `waysIn` can be searched by; another one, such as `displayName`,
    // trips the assertion.
    const auto* way = std::ranges::find(waysIn, field, &Way::field);
    Q_ASSERT(way != waysIn.end());
    return value.isEmpty() ? nullptr : findByKey(keyOf(way->name, value));
}

Account* Accounts::findByDevice(const QString& deviceId)
{
    return findByKey(keyOf("device", deviceId));
}

std::vector<const Account*> Accounts::accountsOf(const std::set<QString>& ids)
{
    std::vector<const Account*> accounts;
    // Uses `peek()`, so that listing many accounts does not mark them all as handed out.
    for (const auto& id : ids)
        accounts.push_back(peek(id));
    return accounts;
}

std::vector<const Account*> Accounts::withCups()
{
    fileTheHandedOut();
    return accountsOf(m_index.withCups);
}

std::vector<const Account*> Accounts::bots()
{
    fileTheHandedOut();
    return accountsOf(m_index.bots);
}

Account& Accounts::anyBot(const std::function<bool(const Account&)>& suits)
{
    QStringList ids;
    for (const auto* bot : bots()) {
        if (suits(*bot))
            ids.append(bot->id);
    }
    // When no bot suits, the bound is raised from 0 to 1, the empty list yields an empty id, and
    // `get()` refuses it as not found.
    return get(ids.value(m_random.bounded(std::max<int>(ids.size(), 1))));
}

Account& Accounts::get(const QString& id)
{
    auto* account = find(id);
    require(account, Refusal::notFound, "Account not found.");
    return *account;
}

void Accounts::file(const QString& id)
{
    // The old keys come from the index's own record, because the account already holds its new
    // values: after a change of username, nothing else remembers which key to take away.
    for (const auto& key : m_index.keysOf[id]) {
        auto& ids = m_index.byKey[key];
        ids.erase(id);
        // No empty set may stay behind, as `findByKey()` dereferences the first id of whatever set
        // it finds.
        if (ids.empty())
            m_index.byKey.erase(key);
    }
    m_index.keysOf.erase(id);
    m_index.withCups.erase(id);
    m_index.bots.erase(id);
    const auto* account = peek(id);
    if (!account)
        return;
    auto keys = keysOf(*account);
    for (const auto& key : keys)
        m_index.byKey[key].insert(id);
    m_index.keysOf[id] = std::move(keys);
    if (account->cups > 0)
        m_index.withCups.insert(id);
    if (account->isBot)
        m_index.bots.insert(id);
}

// Only an account handed out can have changed since it was last filed.
void Accounts::fileTheHandedOut()
{
    // The ids stay in `m_handedOut`, since their holders may change the accounts again before the
    // commit.
    for (const auto& id : m_handedOut)
        file(id);
}

void Accounts::commit()
{
    fileTheHandedOut();
    // The set is emptied here, so a pointer kept from before the commit is no longer tracked: the
    // account has to be found again before it is changed.
    for (const auto& id : std::exchange(m_handedOut, {})) {
        // Being handed out does not mean being changed, so an account equal to its document is not
        // written.
        if (const auto stored = m_accounts.at(id).toStored(); stored != m_store.read(documentPrefix + id))
            m_store.edit(documentPrefix + id) = stored;
    }
}

void Accounts::undo(const std::vector<QString>& documents)
{
    for (const auto& name : documents) {
        if (!name.startsWith(documentPrefix))
            continue;
        const auto id = name.mid(QLatin1String(documentPrefix).size());
        // The store must already hold the earlier documents when this runs. An empty one means
        // that the account did not exist then, so it is dropped; otherwise it is rebuilt, and
        // either way `file()` corrects the index.
        if (const auto stored = m_store.read(name); stored.isEmpty())
            m_accounts.erase(id);
        else
            m_accounts[id] = Account::fromStored(stored);
        file(id);
    }
}

} // namespace devserver
