#include "devserver/accounts/bot_roster.h"

#include "devserver/accounts/accounts.h"

#include <QRandomGenerator>

namespace devserver {
namespace {

constexpr std::array men{"آرش",   "بهرام", "کیان", "سهراب", "داریوش", "فرهاد",
                         "Navid", "Omid",  "Emre", "Kaveh", "سامر",   "Ramin"};
constexpr std::array women{"شیرین", "نسرین", "مهتاب", "پریسا",  "رویا", "آناهیتا",
                           "Mina",  "Sara",  "Elif",  "Yasmin", "ليلى", "Darya"};

void createBot(Accounts& accounts, QRandomGenerator& random, const QString& name, const QString& avatarId)
{
    auto& bot = accounts.create();
    const int level = random.bounded(2, 40);
    bot.isBot = true;
    bot.displayName = name;
    bot.avatarId = avatarId;
    bot.totalXp = xpOfLevel(level);
    bot.coins = level * random.bounded(20, 80) * 50;
    bot.cups = level * random.bounded(8, 30) * 5;
}

} // namespace

void createBots(Accounts& accounts, QRandomGenerator& random)
{
    for (const auto* name : men)
        createBot(accounts, random, name, "avatar-man");
    for (const auto* name : women)
        createBot(accounts, random, name, "avatar-woman");
}

} // namespace devserver
