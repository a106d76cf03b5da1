#include "devserver/accounts/accounts.h"

#include "core/async/clock.h"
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

} // namespace

Accounts::Accounts(Store& store, QRandomGenerator& random)
    : m_store(store)
    , m_random(random)
{
    for (const auto& stored : store.readAll(documentPrefix)) {
        auto account = Account::fromStored(stored);
        // No match outlives the server.
        account.coins += std::exchange(account.stake, 0);
        m_accounts[account.id] = account;
    }
    if (m_accounts.empty())
        createBots(*this, random);
}

Account& Accounts::create()
{
    auto& counters = m_store.edit("counters");
    const qint64 created = counters["accounts"].toInteger();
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
    return get(account.id);
}

void Accounts::remove(const QString& id)
{
    m_store.edit("removed_accounts")[id] = true;
    m_store.remove(documentPrefix + id);
    m_handedOut.erase(id);
    m_accounts.erase(m_accounts.find(id));
}

bool Accounts::wasRemoved(const QString& id) const
{
    return m_store.read("removed_accounts").contains(id);
}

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

Account* Accounts::findIf(const std::function<bool(const Account&)>& matches)
{
    for (const auto& account : all()) {
        if (matches(account))
            return find(account.id);
    }
    return nullptr;
}

Account* Accounts::findBy(QString Account::* field, const QString& value)
{
    return value.isEmpty() ? nullptr : findIf([&](const Account& account) { return account.*field == value; });
}

Account* Accounts::findByDevice(const QString& deviceId)
{
    return findIf([&](const Account& account) { return account.devices.contains(deviceId); });
}

Account& Accounts::anyBot(const std::function<bool(const Account&)>& suits)
{
    QStringList ids;
    for (const auto& account : all()) {
        if (account.isBot && suits(account))
            ids.append(account.id);
    }
    return get(ids.value(m_random.bounded(std::max<int>(ids.size(), 1))));
}

Account& Accounts::get(const QString& id)
{
    auto* account = find(id);
    require(account, Refusal::notFound, "Account not found.");
    return *account;
}

void Accounts::commit()
{
    for (const auto& id : std::exchange(m_handedOut, {})) {
        if (const auto stored = m_accounts.at(id).toStored(); stored != m_store.read(documentPrefix + id))
            m_store.edit(documentPrefix + id) = stored;
    }
}

} // namespace devserver
