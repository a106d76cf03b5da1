// What a player gets for nothing: the welcome pack, the daily reward and the rewards for an invitation.
#include "devserver/accounts/accounts.h"
#include "devserver/accounts/notices.h"
#include "devserver/accounts/statistics.h"
#include "devserver/procedures/ad_sessions.h"
#include "devserver/procedures/family.h"
#include "devserver/tables/settlement.h"
#include "devserver/wire/values.h"

namespace devserver {
namespace {

// Gives out coins, VIP time and other free rewards, and keeps on the account when each was
// claimed. The welcome pack can be claimed once, the daily and video rewards again after a pause,
// and a claim repeated within a few seconds is answered as a success without paying twice. An
// invitation pays in two steps: the invitee when the code is applied, the referrer later, from the
// hook that runs when a match finishes.
constexpr qint64 welcomeCoins = 5000;
constexpr qint64 welcomeAs = 5;
constexpr int welcomeVipDays = 3;

constexpr qint64 referrerCoins = 2000;
constexpr int referrerVipDays = 1;
constexpr qint64 inviteeCoins = 1000;
constexpr int referrerPaymentsPerDay = 3;

// A claim that is repeated within this time is the same call again, whose first reply was lost.
constexpr qint64 repeatSeconds = 10;

// The kind is at once the name the client sends and the key under which the claim time is stored.
struct FreeReward {
    const char* kind;
    qint64 coins;
    std::chrono::seconds pause;
};

constexpr FreeReward dailyReward{"daily", 500, 24h};
constexpr FreeReward videoReward{"adVideo", 250, 5min};

// Empty when the reward was never claimed, which is not the same as 0, a claim made this second.
std::optional<qint64> secondsSinceClaim(const Account& account, const QString& reward)
{
    const auto claimed = Json(account.stateOf("claims"))[reward].optional<qint64>();
    return claimed ? std::optional(unixNow() - *claimed) : std::nullopt;
}

QJsonObject getWelcome(const Call& call)
{
    const QJsonObject offer{{"coins", welcomeCoins}, {"gift_tickets", welcomeAs}, {"vip_days", welcomeVipDays}};
    return {{"eligible", !secondsSinceClaim(call.account, "welcome")}, {"offer", offer}};
}

QJsonObject claimWelcome(const Call& call)
{
    auto& account = call.account;
    if (const auto since = secondsSinceClaim(account, "welcome")) {
        // With the first claim at second 100, a repeat at 109 gets the normal reply and no second
        // pack, while one at 110 is refused.
        require(*since < repeatSeconds, Refusal::failedPrecondition, "welcome reward already claimed");
    } else {
        account.state["claims"]["welcome"] = unixNow();
        account.coins += welcomeCoins;
        account.as += welcomeAs;
        account.addVipDays(welcomeVipDays);
    }
    return ok(
        {{"balances", account.balancesJson()}, {"vip", account.vipJson()}, {"progression", account.progressionJson()}});
}

// Zero means claimable, and so does a reward never claimed. A daily reward taken an hour ago gives
// 86,400 - 3600 = 82,800 seconds.
qint64 secondsToWait(const Account& account, const FreeReward& reward)
{
    const auto since = secondsSinceClaim(account, reward.kind);
    return since ? std::max<qint64>(reward.pause.count() - *since, 0) : 0;
}

QJsonObject getFreeRewards(const Call& call)
{
    QJsonArray rewards;
    for (const auto& reward : {dailyReward, videoReward}) {
        const auto wait = secondsToWait(call.account, reward);
        rewards.append(QJsonObject{
            {"kind", reward.kind}, {"coins", reward.coins}, {"claimable", wait == 0}, {"remaining_sec", wait}});
    }
    return {{"rewards", rewards}};
}

QJsonObject claimFreeReward(const Call& call)
{
    auto& account = call.account;
    const auto kind = call.payload["kind"].text();
    require(kind == dailyReward.kind || kind == videoReward.kind, Refusal::invalidArgument, "unknown reward");
    const auto& reward = kind == dailyReward.kind ? dailyReward : videoReward;
    // Pays only when the wait is over. A repeat during the pause skips this block and is judged by
    // the last check.
    if (secondsToWait(account, reward) == 0) {
        // The daily reward needs no video, and the video is not asked about for it. A refusal here
        // comes before the claim time is written, so the player can try again at once.
        require(kind == dailyReward.kind || takeWatchedVideo(account, "free_reward"), Refusal::failedPrecondition,
                "no video was watched");
        account.state["claims"][kind] = unixNow();
        account.coins += reward.coins;
    }
    // Passes right after a payment, where the time is 0, and for a repeat within ten seconds;
    // later in the pause the claim is refused.
    require(secondsSinceClaim(account, kind) < repeatSeconds, Refusal::failedPrecondition, "reward cooldown");
    return ok(merged(getFreeRewards(call), {{"coins", reward.coins}, {"balances", account.balancesJson()}}));
}

// Worked out from the public id in base 36 and not stored: public id 1000 gives "VRS". Changing
// this formula would make codes already handed out unknown.
QString referralCodeOf(const Account& account)
{
    return 'V' + QString::number(account.publicId, 36).toUpper();
}

QJsonObject getReferral(const Call& call)
{
    const auto referral = call.account.stateOf("referral");
    return {{"code", referralCodeOf(call.account)},
            {"has_applied", referral.contains("applied")},
            {"successful_invites", referral["invites"].toInt()},
            {"referrer_coins", referrerCoins},
            {"referrer_vip_days", referrerVipDays},
            {"invitee_coins", inviteeCoins}};
}

// The server's local date, by which the daily limit on referrer payments starts afresh.
QString today()
{
    return Clock::now().toLocalTime().date().toString(Qt::ISODate);
}

// Only a player who has played a match to its end pays their referrer, and a referrer is paid a few times a day at
// most, so that guests made for the purpose mint nothing.
void rewardReferrer(Server& server, Account& invitee, const Settlement& settlement)
{
    // Both were written by applyReferral; without an applied code no referrer is found and nothing
    // happens.
    auto& referral = invitee.state["referral"];
    auto* referrer = server.accounts().find(referral.value("referrer").toString());
    if (!settlement.playedOut || !referrer || referral.value("referrer_paid").toBool())
        return;
    auto& own = referrer->state["referral"];
    // Yesterday's count is not cleared but ignored, because its date no longer matches.
    const int paidToday = own.value("paid_on").toString() == today() ? own.value("paid_today").toInt() : 0;
    // Leaves before the invitee is marked as paid for, so a referrer at the limit can still be
    // paid after a later match of the same invitee.
    if (paidToday >= referrerPaymentsPerDay)
        return;
    referral["referrer_paid"] = true;
    own["paid_on"] = today();
    own["paid_today"] = paidToday + 1;
    addTo(own, "invites");
    referrer->addVipDays(referrerVipDays);
    grantThroughInbox(*referrer,
                      {.delta = referrerCoins,
                       .messageFa = "دوست شما با کد دعوتتان وارد بازی شد.",
                       .messageEn = "A friend joined with your invitation code."});
}

QJsonObject applyReferral(const Call& call)
{
    auto& accounts = call.server.accounts();
    // Codes are made in capitals, so " vrs " typed by hand still finds "VRS".
    const auto code = call.payload["code"].text().trimmed().toUpper();
    // Kept in a variable because the search result points into it and is read further down.
    const auto everyone = accounts.all();
    const auto referrer = std::ranges::find(everyone, code, referralCodeOf);
    if (referrer == everyone.end())
        return notOk("invalid_code");
    // Being one's own referrer would pay both rewards to one account.
    if ((*referrer).id == call.account.id)
        return notOk("own_code");

    auto& referral = call.account.state["referral"];
    // The invitee's coins are paid only here, with the first code. The referrer's id is stored
    // next to it, so the later payment needs no search by code.
    if (!referral.contains("applied")) {
        referral["applied"] = code;
        referral["referrer"] = (*referrer).id;
        call.account.coins += inviteeCoins;
    }
    // The same code again is answered as a success without new coins; a different one is turned
    // down, as the first stays.
    if (referral.value("applied") != code)
        return notOk("already_applied");
    return ok(merged(getReferral(call), {{"balances", call.account.balancesJson()}}));
}

const Registration rewards({
    .procedures = {{"welcome_reward_get", getWelcome},
                   {"welcome_reward_claim", claimWelcome},
                   {"free_reward_get", getFreeRewards},
                   {"free_reward_claim", claimFreeReward},
                   {"referral_get", getReferral},
                   {"referral_apply", applyReferral}},
    .matchFinished = rewardReferrer,
});

} // namespace
} // namespace devserver
