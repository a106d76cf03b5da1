// The hall of fame: a cup is earned for good once the player's cups reach its threshold.
#include "core/async/clock.h"
#include "devserver/accounts/notices.h"
#include "devserver/procedures/family.h"
#include "devserver/wire/values.h"

namespace devserver {
namespace {

// When each cup was earned, by its id.
const QString earnedCups = "hall_of_fame";
// Awards the player has yet to acknowledge. They are kept apart from the earned times, which stay
// after the notice is gone.
const QString awardList = "hall_of_fame_awards";

struct Cup {
    const char* id;
    const char* titleFa;
    const char* titleEn;
    qint64 threshold;

    // The id goes out as "image"; callers add it again under the key that their own reply needs.
    QJsonObject toJson() const
    {
        return {{"image", id}, {"title_fa", titleFa}, {"title_en", titleEn}, {"threshold", threshold}};
    }
};

// The wall shows the cups in this order. The ids are also keys in the saved state, so renaming one
// would make players lose that cup and earn it anew.
constexpr Cup cups[] = {
    {"pasur_game", "بازی پاسور", "Pasur Game", 50'000},
    {"hokm_morvaks", "کاپ ولتوران حکم", "Hokm Morvaks", 100'000},
    {"soldier", "سرباز", "Soldier", 150'000},
    {"pasur_player", "پاسور باز", "Pasur Player", 200'000},
    {"last_ship", "آخرین کشتی", "Last Ship", 250'000},
    {"gunpowder_glory", "شکوه باروت", "Gunpowder Glory", 300'000},
    {"realm_conqueror", "فاتح قلمرو", "Realm Conqueror", 350'000},
    {"knight", "شوالیه", "Knight", 450'000},
    {"medal_of_honor", "نشان افتخار", "Medal of Honor", 500'000},
    {"nobles_circle", "محفل اشراف", "Nobles' Circle", 550'000},
    {"aristocratic_couple", "زوج اشرافی", "Aristocratic Couple", 600'000},
    {"hunting_ground", "شکارگاه", "Hunting Ground", 650'000},
    {"royal_garden", "باغ سلطنتی", "Royal Garden", 700'000},
    {"royal_heritage", "میراث سلطنت", "Royal Heritage", 750'000},
    {"queen", "ملکه", "Queen", 800'000},
    {"ruler", "حاکم", "Ruler", 900'000},
    {"four_leaf_statue", "مجسمه ۴ برگ", "Four-Leaf Statue", 1'000'000},
};

void awardNewCups(Account& account)
{
    for (const auto& cup : cups) {
        // A recorded cup is skipped, so losing cups and climbing back brings no second award. A
        // player who first arrives here with 160,000 cups earns the first three at once.
        if (account.cups < cup.threshold || account.stateOf(earnedCups).contains(cup.id))
            continue;
        account.state[earnedCups][cup.id] = isoTime(Clock::now());
        addNotice(account, awardList, merged(cup.toJson(), {{"cup_id", cup.id}}));
    }
}

QJsonArray wallOf(const Account& account)
{
    QJsonArray wall;
    for (const auto& cup : cups) {
        const auto earnedAt = account.stateOf(earnedCups).value(cup.id).toString();
        // Whether a cup is unlocked depends on its recorded time and not on the present count, so
        // it stays unlocked when the count falls.
        auto entry = merged(cup.toJson(), {{"id", cup.id}, {"unlocked", !earnedAt.isEmpty()}});
        if (!earnedAt.isEmpty())
            entry["earned_at"] = earnedAt;
        wall.append(entry);
    }
    return wall;
}

QJsonObject ownHall(Account& account)
{
    // Awarding comes first, so that the wall and the pending list in the same reply both show a
    // cup just reached.
    awardNewCups(account);
    return {{"cups", wallOf(account)}, {"pending", noticesOf(account, awardList)}};
}

QJsonObject acknowledgeAward(const Call& call)
{
    removeNotice(call.account, awardList, call.payload["id"].text());
    return ok();
}

QJsonObject publicHall(Server&, const Account& account)
{
    // The account is const here, so viewing a profile awards nothing: a visitor sees the cups
    // recorded so far.
    return {{"hall_of_fame", QJsonObject{{"cups", wallOf(account)}}}};
}

// New cups are looked for when a match finishes and also whenever the player fetches the hall or
// syncs, which catches cups gained in other ways.
const Registration hallOfFame({
    .procedures = {{"hall_of_fame_get", [](const Call& call) { return ownHall(call.account); }},
                   {"hall_of_fame_ack", acknowledgeAward}},
    .playerSync = [](Server&, Account& account) { return QJsonObject{{"hall_of_fame", ownHall(account)}}; },
    .publicProfile = publicHall,
    .matchFinished = [](Server&, Account& account, const Settlement&) { awardNewCups(account); },
});

} // namespace
} // namespace devserver
