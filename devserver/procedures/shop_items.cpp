/*
 * Builds the shop's goods once from the price tables below, and derives cheaper copies of them.
 * Plain items come first, and the trials are then made by looking up finished items in the same
 * list, so the order within makeItems() matters. Trials and the personal offers of shop.cpp both
 * go through discounted(), which keeps the source item's id in grant_id, so that buying the copy
 * grants the original goods. It also holds packs of currency to leastPriceOf(), a floor computed
 * from the same two pack tables, so a changed rate moves the floor with it.
 */
#include "devserver/procedures/shop_items.h"

#include "devserver/procedures/family.h"

namespace devserver {
namespace {

constexpr int subscriptionDays = 30;
constexpr int trialDays = 3;
constexpr int trialPercent = 50;
constexpr int tableCount = 10;
constexpr int avatarCount = 12;
constexpr auto trialPrefix = "trial-";

struct Pack {
    int amount;
    int price;
};

struct SpeedPack {
    int multiplier;
    int hours;
    int price;
};

// Each currency is paid for in the other, at rates that leave nothing to gain by changing back and forth.
constexpr std::array coinPacks{Pack{2500, 5}, Pack{11'000, 20}, Pack{30'000, 50}, Pack{130'000, 200}};
// The cheapest As costs 850 coins (85,000 for 100) and the dearest brings 650 (130,000 for 200).
// The first figure must stay above the second when either table changes.
constexpr std::array asPacks{Pack{3, 3000}, Pack{10, 9500}, Pack{30, 27'000}, Pack{100, 85'000}};
// Here the amount is a number of days, and the price is in coins.
constexpr std::array vipDays{Pack{1, 750}, Pack{7, 4000}, Pack{30, 14'000}};
constexpr std::array speedPacks{SpeedPack{2, 15, 1500}, SpeedPack{3, 15, 2500}, SpeedPack{3, 30, 4500},
                                SpeedPack{2, 72, 6000}};

// Fields in more replace the defaults, which is how addPacks() sets another currency.
QJsonObject item(const QString& id, const char* kind, int price, const QJsonObject& more = {})
{
    return merged({{"id", id}, {"kind", kind}, {"price", price}, {"currency", "coins"}}, more);
}

void addPacks(QJsonArray& items, const char* kind, std::span<const Pack> packs, const char* currency)
{
    for (int tier = 0; const auto& [amount, price] : packs) {
        // The amount is part of the id, and itemToOffer() in shop.cpp names "coins-2500" and
        // "coins-11000" outright: change those amounts and no offer is found for them.
        items.append(item(QString("%1-%2").arg(kind).arg(amount), kind, price,
                          {{"currency", currency}, {"amount", amount}, {"tier", ++tier}}));
    }
}

// A few days of a subscription, within the reach of the free rewards.
QJsonObject trialOf(QJsonObject item)
{
    // For card-deck-lapis, 4000 * 3 / 30 gives 400, which discounted() halves to 200; the regular
    // price shown is then 400, that of three days.
    item["price"] = item.value("price").toInt() * trialDays / subscriptionDays;
    item["days"] = trialDays;
    return discounted(item, trialPrefix + item.value("id").toString(), trialPercent);
}

QJsonArray makeItems()
{
    QJsonArray items;
    addPacks(items, "coins", coinPacks, "as");
    addPacks(items, "as", asPacks, "coins");
    for (const auto& [days, price] : vipDays)
        items.append(item(QString("vip-%1").arg(days), "vip", price, {{"days", days}}));
    for (const auto& [multiplier, hours, price] : speedPacks) {
        items.append(item(QString("speed-xp%1-%2h").arg(multiplier).arg(hours), "speed_pack", price,
                          {{"multiplier", multiplier}, {"hours", hours}}));
    }

    const QJsonObject subscription{{"days", subscriptionDays}};
    for (const auto& [deck, price] : {std::pair("lapis", 4000), {"crimson", 6000}, {"midnight", 9000}})
        items.append(item(QString("card-deck-") + deck, "card_deck", price, subscription));
    for (int number = 1; number <= tableCount; ++number)
        items.append(item(QString("game-table-%1").arg(number), "game_table", 2000 + 1000 * number, subscription));
    for (int number = 1; number <= avatarCount; ++number)
        items.append(item(QString("avatar-%1").arg(number), "avatar", 1000 + 500 * number));
    // value() throws for an id that is not in the list yet, so this stays below the loops for
    // decks and tables.
    for (const auto* id : {"card-deck-lapis", "card-deck-crimson", "game-table-1", "game-table-4"})
        items.append(trialOf(findItem(items, id).value()));
    return items;
}

} // namespace

const QJsonArray& shopItems()
{
    static const auto items = makeItems();
    return items;
}

std::optional<QJsonObject> findItem(const QJsonArray& items, const QString& id)
{
    for (const auto entry : items) {
        if (entry.toObject().value("id") == id)
            return entry.toObject();
    }
    return std::nullopt;
}

bool isTrial(const QString& id)
{
    return id.startsWith(QLatin1String(trialPrefix));
}

// A pack of 11,000 coins at 60 percent would cost 12 As, but its floor is 13, so 13 is asked.
QJsonObject discounted(const QJsonObject& item, const QString& id, int percent)
{
    const int price = item["price"].toInt();
    const auto offered = std::max<qint64>(price * percent / 100, leastPriceOf(item));
    return merged(item, {{"id", id}, {"grant_id", item["id"]}, {"price", offered}, {"regular_price", price}});
}

qint64 leastPriceOf(const QJsonObject& item)
{
    const auto kind = item["kind"].toString();
    const qint64 amount = item["amount"].toInteger();
    // The fewest coins that the shop asks for an As, and the most that it gives for one.
    const auto& coinsForAs = *std::ranges::min_element(
        asPacks, std::less{}, [](const Pack& pack) { return double(pack.price) / pack.amount; });
    const auto& coinsOfAs = *std::ranges::max_element(
        coinPacks, std::less{}, [](const Pack& pack) { return double(pack.amount) / pack.price; });
    // Rounding down would put the floor below the true value: 11,000 * 100 / 85,000 is 12.9, hence
    // 13.
    const auto roundedUp = [](qint64 dividend, qint64 divisor) { return (dividend + divisor - 1) / divisor; };
    // Coins for As: the As that the coins would buy back. As for coins: the coins that the As would bring.
    if (kind == "coins")
        return roundedUp(amount * coinsForAs.amount, coinsForAs.price);
    if (kind == "as")
        return roundedUp(amount * coinsOfAs.amount, coinsOfAs.price);
    return 0;
}

} // namespace devserver
