#include "devserver/procedures/shop_items.h"

#include "devserver/procedures/family.h"

namespace devserver {
namespace {

constexpr int subscriptionDays = 30;
constexpr int tableCount = 10;
constexpr int avatarCount = 12;

struct Pack {
    int amount;
    int price;
};

// Each currency is paid for in the other, at rates that leave nothing to gain by changing back and forth.
constexpr std::array coinPacks{Pack{2500, 5}, Pack{11'000, 20}, Pack{30'000, 50}, Pack{130'000, 200}};
constexpr std::array asPacks{Pack{3, 3000}, Pack{10, 9500}, Pack{30, 27'000}, Pack{100, 85'000}};
constexpr std::array vipDays{Pack{7, 6000}, Pack{30, 20'000}, Pack{90, 50'000}};

QJsonObject item(const QString& id, const char* kind, int price, const QJsonObject& more = {})
{
    return merged({{"id", id}, {"kind", kind}, {"price", price}, {"currency", "coins"}}, more);
}

void addPacks(QJsonArray& items, const char* kind, std::span<const Pack> packs, const char* currency)
{
    for (int tier = 0; const auto& [amount, price] : packs) {
        items.append(item(QString("%1-%2").arg(kind).arg(amount), kind, price,
                          {{"currency", currency}, {"amount", amount}, {"tier", ++tier}}));
    }
}

QJsonArray makeItems()
{
    QJsonArray items;
    addPacks(items, "coins", coinPacks, "as");
    addPacks(items, "as", asPacks, "coins");
    for (const auto& [days, price] : vipDays)
        items.append(item(QString("vip-%1").arg(days), "vip", price, {{"days", days}}));
    items.append(item("speed-pack-2", "speed_pack", 1500, {{"multiplier", 2}, {"hours", 6}}));
    items.append(item("speed-pack-3", "speed_pack", 6000, {{"multiplier", 3}, {"hours", 24}}));

    const QJsonObject subscription{{"days", subscriptionDays}};
    for (const auto& [deck, price] : {std::pair("lapis", 4000), {"crimson", 6000}, {"midnight", 9000}})
        items.append(item(QString("card-deck-") + deck, "card_deck", price, subscription));
    for (int number = 1; number <= tableCount; ++number)
        items.append(item(QString("game-table-%1").arg(number), "game_table", 2000 + 1000 * number, subscription));
    for (int number = 1; number <= avatarCount; ++number)
        items.append(item(QString("avatar-%1").arg(number), "avatar", 1000 + 500 * number));
    return items;
}

} // namespace

const QJsonArray& shopItems()
{
    static const auto items = makeItems();
    return items;
}

} // namespace devserver
