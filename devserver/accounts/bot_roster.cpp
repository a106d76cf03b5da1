/*
 * Adds a fixed cast of bots to the accounts, one for each name below. A random level is drawn for
 * each, and its experience, coins and cups are worked out from that level, so that a bot's figures
 * fit together. Every call adds the whole cast again, as nothing here looks for bots that exist
 * already.
 */
#include "devserver/accounts/bot_roster.h"

#include "devserver/accounts/accounts.h"

#include <QRandomGenerator>

namespace devserver {
namespace {

constexpr std::array men{"آرش",   "بهرام", "کیان", "سهراب", "داریوش", "فرهاد",
                         "Navid", "Omid",  "Emre", "Kaveh", "سامر",   "Ramin"};
constexpr std::array women{"شیرین", "نسرین", "مهتاب", "پریسا",  "رویا", "آناهیتا",
                           "Mina",  "Sara",  "Elif",  "Yasmin", "ليلى", "Darya"};
constexpr std::array mensAvatars{"man", "1", "3", "5", "7", "9", "11", "12"};
constexpr std::array womensAvatars{"woman", "2", "4", "6", "8", "10"};

constexpr int lowestVipLevel = 27;
constexpr int vipDays = 3650;

void createBot(Accounts& accounts, QRandomGenerator& random, const QString& name, const QString& avatarId)
{
    auto& bot = accounts.create();
    // The upper bound is excluded, so levels run from 2 to 39. At level 10 a bot gets 10,000 to
    // 39,500 coins and 400 to 1,450 cups.
    const int level = random.bounded(2, 40);
    bot.isBot = true;
    bot.displayName = name;
    bot.avatarId = avatarId;
    bot.totalXp = xpOfLevel(level);
    bot.coins = level * random.bounded(20, 80) * 50;
    bot.cups = level * random.bounded(8, 30) * 5;
    if (level >= lowestVipLevel)
        bot.addVipDays(vipDays);
}

} // namespace

void createBots(Accounts& accounts, QRandomGenerator& random)
{
    const auto createAll = [&](const auto& names, const auto& avatars) {
        // The avatars start over when they run out: with eight for the men, the ninth name gets
        // "avatar-man" again.
        for (std::size_t index = 0; const auto* name : names)
            createBot(accounts, random, name, QString("avatar-") + avatars[index++ % avatars.size()]);
    };
    createAll(men, mensAvatars);
    createAll(women, womensAvatars);
}

} // namespace devserver
