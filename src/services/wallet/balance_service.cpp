/*
 * Holds one observable balance per currency, backed by a preference for the value and another for
 * the user it belongs to. The BalanceService templates only pick the entry for their currency;
 * reading, storing and the ownership check happen in CachedBalance.
 */
#include "services/wallet/balance_service.h"

#include "core/data/preferences.h"
#include "core/process_wide.h"
#include "services/backend/nakama_client_service.h"

namespace {

// Several accounts can use one machine, so a stored balance names its owner.
class CachedBalance {
public:
    explicit CachedBalance(const QString& key, const QString& formerKey = {})
        : m_valueKey{key}
        , m_ownerKey{key + "_owner"}
    {
        const auto userId = NakamaClientService::userId();
        // With nobody signed in, or another user's balance stored, `shown` keeps its initial value
        // and the stored amount is left as it is.
        if (userId.isEmpty() || Preferences::get(m_ownerKey) != userId)
            return;
        if (const auto former = Preferences::read(formerKey).ifType<qint64>();
            former && !Preferences::get(m_valueKey)) {
            Preferences::set(m_valueKey, *former);
            Preferences::remove(formerKey);
        }
        shown.set(Preferences::get(m_valueKey).value_or(0));
    }

    void apply(qint64 value)
    {
        const auto userId = NakamaClientService::userId();
        if (userId.isEmpty())
            return;
        Preferences::set(m_valueKey, value);
        // Written with every value, because the constructor accepts a stored balance only when
        // this owner matches the current user.
        Preferences::set(m_ownerKey, userId);
        shown.set(value);
    }

    Observable<qint64> shown;

private:
    PreferenceKey<qint64> m_valueKey;
    PreferenceKey<QString> m_ownerKey;
};

struct State {
    // In the order of Currency.
    std::array<CachedBalance, 3> balances{
        CachedBalance("user_coin_balance"),
        CachedBalance("user_as_balance", "user_ticket_balance"),
        CachedBalance("user_cup_balance"),
    };
};

CachedBalance& balanceOf(Currency currency)
{
    // The enum value is the index: coins 0, as 1, cups 2. A value past the end of the array makes
    // at() throw std::out_of_range.
    return processWide<State>().balances.at(static_cast<std::size_t>(currency));
}

} // namespace

template <Currency currency>
const Observable<qint64>& BalanceService<currency>::balance()
{
    return balanceOf(currency).shown;
}

template <Currency currency>
void BalanceService<currency>::applyFromServer(qint64 value)
{
    balanceOf(currency).apply(value);
}

template <Currency currency>
bool BalanceService<currency>::canAfford(qint64 amount)
{
    // An equal balance is enough: 50 affords 50 but not 51.
    return balance().value() >= amount;
}

// The members are defined in this source file, so a currency that is not instantiated here fails
// to link for its callers.
template struct BalanceService<Currency::coins>;
template struct BalanceService<Currency::as>;
template struct BalanceService<Currency::cups>;

void WalletAccountScope::dropCaches()
{
    // Resets only what is shown. The stored amounts and their owners stay in the preferences.
    for (auto& balance : processWide<State>().balances)
        balance.shown.set(0);
}
