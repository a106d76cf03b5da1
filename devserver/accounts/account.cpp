/*
 * Derives a player's level and VIP standing from the raw totals in the account, builds the JSON
 * parts that replies share, and turns the account into its stored form and back. Level and VIP
 * standing are computed at each call rather than stored, so a change to `totalXp` or `vipExpiry`
 * shows at once. Writing and reading go through one list of fields, which keeps the two forms in
 * step.
 */
#include "devserver/accounts/account.h"

#include "core/async/clock.h"
#include "core/data/json.h"
#include "devserver/wire/values.h"

#include <QJsonArray>

namespace devserver {
namespace {

// Level 1 takes 50 to pass, and each level after it 25 more than the one before: 50, 75, 100.
constexpr qint64 firstLevelXp = 50;
constexpr qint64 xpStep = 25;

// A field missing from this list is neither saved nor loaded. Renaming a key makes values stored
// under the old one read as absent, so the field falls back to its default. `state` is handled
// apart, being a map of objects.
void forEachStoredField(auto& account, auto visit)
{
    visit("id", account.id);
    visit("public_id", account.publicId);
    visit("is_bot", account.isBot);
    visit("created_at", account.createdAt);
    visit("updated_at", account.updatedAt);
    visit("handle", account.handle);
    visit("devices", account.devices);
    visit("custom_id", account.customId);
    visit("email", account.email);
    visit("username", account.username);
    visit("password_hash", account.passwordHash);
    visit("phone", account.phone);
    visit("display_name", account.displayName);
    visit("avatar_id", account.avatarId);
    visit("unique_id", account.uniqueId);
    visit("language", account.language);
    visit("blocked", account.blocked);
    visit("coins", account.coins);
    visit("as", account.as);
    visit("cups", account.cups);
    visit("stake", account.stake);
    visit("total_xp", account.totalXp);
    visit("vip_start", account.vipStart);
    visit("vip_expiry", account.vipExpiry);
}

// A field that is absent keeps its default, as the accounts of an earlier layout lack the later fields; any other
// value of the wrong type throws JsonError.
template <class T>
void readStored(const Json& value, T& field)
{
    if (!value.isAbsent())
        field = value.required<T>();
}

// An empty text or a null is no time, as an invalid time is written.
void readStored(const Json& value, QDateTime& field)
{
    if (value.isMissing() || value.required<QString>().isEmpty())
        return;
    const auto time = value.time();
    if (!time)
        throw JsonError(value.text().toStdString() + " is no time");
    field = *time;
}

void readStored(const Json& value, QStringList& field)
{
    field.clear();
    for (const auto& item : value.items())
        field.append(item.required<QString>());
}

} // namespace

qint64 xpOfLevel(int level)
{
    const qint64 passed = level - 1;
    // The product of two neighbouring numbers is even, so the halving is exact. For level 4,
    // passed is 3: 3 * 50 + 3 * 2 / 2 * 25 = 225.
    return passed * firstLevelXp + passed * (passed - 1) / 2 * xpStep;
}

// Gives a copy, so a change to it has to be put back into `state`. An unknown name gives an empty
// object and adds no entry.
QJsonObject Account::stateOf(const QString& name) const
{
    const auto found = state.find(name);
    return found == state.end() ? QJsonObject() : found->second;
}

int Account::level() const
{
    int level = 1;
    // With 130 experience the loop passes 50 and 125 and stops before 225, which gives level 3.
    while (level < highestLevel && totalXp >= xpOfLevel(level + 1))
        ++level;
    return level;
}

bool Account::isVip() const
{
    return vipExpiry.isValid() && Clock::now() < vipExpiry;
}

void Account::addVipDays(int days)
{
    // Days bought during a running VIP extend its expiry and leave its start alone; after a lapse,
    // or the first time, both begin from now.
    if (!isVip())
        vipStart = vipExpiry = Clock::now();
    vipExpiry = vipExpiry.addDays(days);
}

QJsonObject Account::balancesJson() const
{
    return {{"coins", coins}, {"as", as}, {"cups", cups}};
}

QJsonObject Account::progressionJson() const
{
    // `xp_to_next` is the whole width of the level, not what remains of it: a total of 130 gives
    // level 3 with 5 in the level and 100 to next. At the highest level it is 0, while
    // `xp_in_level` goes on growing.
    const int reached = level();
    const bool isHighest = reached == highestLevel;
    return {{"level", reached},
            {"xp_in_level", totalXp - xpOfLevel(reached)},
            {"xp_to_next", isHighest ? 0 : xpOfLevel(reached + 1) - xpOfLevel(reached)},
            {"total_xp", totalXp},
            {"is_max_level", isHighest}};
}

QJsonObject Account::vipJson() const
{
    if (!isVip())
        return {{"active", false}};
    return {{"active", true}, {"started_at", isoTime(vipStart)}, {"expires_at", isoTime(vipExpiry)}};
}

QJsonObject Account::publicJson() const
{
    // The client takes a seat without a name for an empty one.
    const QString name = displayName.isEmpty() ? "بازیکن" : displayName;
    return {{"user_id", id},  {"display_name", name}, {"avatar_id", avatarId}, {"level", level()},
            {"coins", coins}, {"cups", cups},         {"is_vip", isVip()}};
}

QJsonObject Account::toStored() const
{
    QJsonObject families;
    for (const auto& [name, kept] : state)
        families[name] = kept;
    QJsonObject stored{{"state", families}};
    forEachStoredField(*this,
                       [&](const char* key, const auto& field) { stored[key] = QJsonValue::fromVariant(field); });
    return stored;
}

Account Account::fromStored(const QJsonObject& stored)
{
    const Json json(stored);
    Account account;
    forEachStoredField(account, [&](const char* key, auto& field) { readStored(json[key], field); });
    for (const auto& [name, kept] : json["state"].members())
        account.state[name] = kept.required<QJsonObject>();
    return account;
}

} // namespace devserver
