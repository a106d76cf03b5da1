// The shop: its catalogue, the personal offers, buying, and what a player owns.
#include "core/async/clock.h"
#include "devserver/procedures/family.h"
#include "devserver/procedures/shop_items.h"
#include "devserver/tables/levels.h"
#include "devserver/tables/settlement.h"
#include "devserver/wire/values.h"

namespace devserver {
namespace {

constexpr std::chrono::seconds offerLifetime = 1h;
constexpr int offerPercent = 60;
constexpr int matchesBetweenOffers = 3;
// The trials that an account has bought, each under its id with the time of the purchase.
constexpr auto triedTrials = "tried_trials";

bool isRunning(const Json& expiry)
{
    return expiry.time() > Clock::now();
}

// Time that is bought comes on top of what is left.
QString extended(const Json& expiry, std::chrono::seconds more)
{
    return isoTime((isRunning(expiry) ? *expiry.time() : Clock::now()).addSecs(more.count()));
}

QJsonObject entitlementsOf(const Account& account)
{
    return merged({{"owned_avatars", QJsonArray()}}, account.stateOf("entitlements"));
}

// Absent when none is running.
Json speedPackOf(const Account& account)
{
    const auto pack = Json(entitlementsOf(account))["speed_pack"];
    return isRunning(pack["expires_at"]) ? pack : Json();
}

// A player has one offer at a time.
QJsonArray offersOf(const Account& account)
{
    const auto offer = account.stateOf("offer");
    return isRunning(Json(offer)["expires_at"]) ? QJsonArray{offer} : QJsonArray();
}

bool hasTried(const Account& account, const QString& id)
{
    return isTrial(id) && account.stateOf(triedTrials).contains(id);
}

// A trial that the account has had is not shown again, as it would only be refused.
QJsonObject catalog(const Call& call)
{
    QJsonArray items;
    for (const auto item : shopItems()) {
        if (!hasTried(call.account, item.toObject().value("id").toString()))
            items.append(item);
    }
    return {{"items", items}, {"entitlements", entitlementsOf(call.account)}};
}

// Counts the matches that the server settled since the last offer, and keeps whether the latest was won.
void countSettledMatch(Server&, Account& account, const Settlement& settlement)
{
    auto& pacing = account.state["offer_pacing"];
    pacing["matches"] = pacing.value("matches").toInt() + 1;
    pacing["won"] = settlement.won;
}

// Short of the fee of some ranked level, by the balance that the server holds.
bool isShortOfCoins(const Account& account)
{
    return std::ranges::any_of(levels, [&](const Level& level) { return account.coins < level.entryFee; });
}

// The id of the item that the event calls for; empty for none. What the client says happened is only a cue: the offer
// follows what the server saw, the matches it settled and the balance it holds.
QString itemToOffer(const Call& call)
{
    const auto event = call.payload["event"].text();
    if (event == "insufficient_coins")
        return isShortOfCoins(call.account) ? "coins-2500" : QString();
    const auto pacing = call.account.stateOf("offer_pacing");
    if (event != "match_finished" || pacing.value("matches").toInt() < matchesBetweenOffers)
        return {};
    return pacing.value("won").toBool() ? "vip-7" : "coins-11000";
}

QJsonObject personalOffers(const Call& call)
{
    if (const auto item = findItem(shopItems(), itemToOffer(call)); item && offersOf(call.account).isEmpty()) {
        call.account.state["offer"] = merged(discounted(*item, "offer-" + newUuid(call.server.random()), offerPercent),
                                             {{"expires_at", extended({}, offerLifetime)}});
        call.account.state["offer_pacing"]["matches"] = 0;
    }
    return {{"offers", offersOf(call.account)}};
}

QString grantOf(const Json& item)
{
    return item["grant_id"].valueOr(item["id"].text());
}

qint64& balanceOf(Account& account, const QString& currency)
{
    return currency == "as" ? account.as : account.coins;
}

// Empty when the player may buy the item.
QString objectionToBuying(const Json& item, Account& account)
{
    if (account.blocked)
        return "account_blocked";
    if (entitlementsOf(account).value("owned_avatars").toArray().contains(grantOf(item)))
        return "already_owned";
    if (hasTried(account, item["id"].text()))
        return "already_tried";
    if (const auto pack = speedPackOf(account);
        item["kind"].text() == "speed_pack" && !pack.isAbsent() && pack["pack_id"].text() != grantOf(item))
        return "other_speed_pack_active";
    const auto currency = item["currency"].text();
    return balanceOf(account, currency) < item["price"].required<qint64>() ? "not_enough_" + currency : QString();
}

void grant(const Json& item, Account& account)
{
    const auto kind = item["kind"].text();
    const auto id = grantOf(item);
    auto owned = entitlementsOf(account);
    if (kind == "coins" || kind == "as") {
        balanceOf(account, kind) += item["amount"].required<qint64>();
    } else if (kind == "vip") {
        account.addVipDays(item["days"].required<int>());
    } else if (kind == "avatar") {
        owned["owned_avatars"] = owned.value("owned_avatars").toArray() + id;
    } else if (kind == "speed_pack") {
        const auto expiry = extended(speedPackOf(account)["expires_at"], 1h * item["hours"].required<int>());
        owned["speed_pack"] =
            QJsonObject{{"pack_id", id}, {"multiplier", item["multiplier"].raw()}, {"expires_at", expiry}};
    } else {
        const QString list = kind == "card_deck" ? "deck_subscriptions" : "table_subscriptions";
        const auto expiry = extended(Json(owned)[list][id], 24h * item["days"].required<int>());
        owned[list] = merged(owned.value(list).toObject(), {{id, expiry}});
    }
    account.state["entitlements"] = owned;
}

QJsonObject buy(const QString& id, Account& account)
{
    const auto offer = findItem(offersOf(account), id);
    const auto found = offer ? offer : findItem(shopItems(), id);
    if (!found)
        return notOk("unknown_item");
    const Json item(*found);
    if (const auto objection = objectionToBuying(item, account); !objection.isEmpty())
        return notOk(objection);

    balanceOf(account, item["currency"].text()) -= item["price"].required<qint64>();
    grant(item, account);
    if (isTrial(id))
        account.state[triedTrials][id] = isoTime(Clock::now());
    if (offer)
        account.state["offer"] = {};
    return ok();
}

QJsonObject purchase(const Call& call)
{
    auto& account = call.account;
    const auto outcome = call.once([&] { return buy(call.payload["item_id"].text(), account); });
    return merged(
        outcome,
        {{"balances", account.balancesJson()}, {"vip", account.vipJson()}, {"entitlements", entitlementsOf(account)}});
}

void applySpeedPack(Server&, Account& account, Settlement& settlement)
{
    settlement.xp = qRound64(static_cast<double>(settlement.xp) * speedPackOf(account)["multiplier"].valueOr(1.0));
}

QJsonObject setEntitlements(const Call& call)
{
    auto entitlements = call.payload.required<QJsonObject>();
    entitlements.remove("user_id");
    call.account.state["entitlements"] = entitlements;
    return ok();
}

const Registration shop({
    .procedures = {{"shop_catalog", catalog}, {"shop_personal_offers", personalOffers}, {"shop_purchase", purchase}},
    .accountSwitches = {{"entitlements", setEntitlements}},
    .playerSync = [](Server&, Account& account) { return QJsonObject{{"entitlements", entitlementsOf(account)}}; },
    .settling = applySpeedPack,
    .matchFinished = countSettledMatch,
});

} // namespace
} // namespace devserver
