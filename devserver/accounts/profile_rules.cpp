/*
 * Checks and charges for changes to what others see of a player. The number of changes made is
 * kept in the account's "changes" state, one count for each kind, and payForChange() is where it
 * sets the price and goes up.
 */
#include "devserver/accounts/profile_rules.h"

#include "devserver/accounts/account.h"
#include "devserver/accounts/credentials.h"

#include <QJsonArray>

namespace devserver {
namespace {

constexpr qint64 changePriceInAs = 5;

} // namespace

int changesOf(const Account& account, const QString& what)
{
    return account.stateOf("changes").value(what).toInt();
}

std::optional<qint64> payForChange(Account& account, const QString& what)
{
    const int changes = changesOf(account, what);
    // The counts 0 and 1 are free, so the third change is the first to cost 5 As. Free changes are
    // counted too.
    const qint64 price = changes < freeChanges ? 0 : changePriceInAs;
    if (account.as < price)
        return std::nullopt;
    account.as -= price;
    account.state["changes"][what] = changes + 1;
    return price;
}

QString objectionToDisplayName(const QString& name)
{
    const auto simple = name.simplified();
    // The length is tested before the marks, as hasStackedMarks() expects a short text.
    if (simple.isEmpty() || simple.size() > longestDisplayName || hasStackedMarks(simple)
        || hasDirectionControl(simple))
        return "invalid";
    return isInappropriate(simple) ? "inappropriate" : "";
}

std::optional<qint64> rename(Account& account, const QString& name)
{
    const auto simple = name.simplified();
    // The first name is no change, and neither is a repeated call.
    const bool isChange = !account.displayName.isEmpty() && simple != account.displayName;
    const auto charged = isChange ? payForChange(account, "name") : 0;
    // This asks whether there is a value, not whether it is above zero: a free change yields 0 and
    // must still rename.
    if (charged)
        account.displayName = simple;
    return charged;
}

bool mayWear(const Account& account, const QString& avatarId)
{
    return avatarId == "avatar-man" || avatarId == "avatar-woman"
        || account.stateOf("entitlements").value("owned_avatars").toArray().contains(avatarId);
}

} // namespace devserver
