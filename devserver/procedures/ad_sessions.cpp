/*
 * Follows a rewarded video through start, complete and claim, and keeps what it earned until
 * something spends it. The account holds a single session, in "ad_session"; claiming copies its
 * level into "watched_videos" under the video's kind. From there takeWatchedVideo removes it, as
 * the settlement hook does for ranked matches.
 */
#include "devserver/procedures/ad_sessions.h"

#include "devserver/procedures/family.h"
#include "devserver/tables/settlement.h"
#include "devserver/wire/values.h"

namespace devserver {
namespace {

constexpr qint64 shortestVideoSeconds = 3;
constexpr qint64 winBonusCoins = 100;

// The client also starts a session when the player declines the video, which forfeits an earlier one.
QJsonObject start(const Call& call)
{
    const auto kind = call.payload["kind"].text();
    require(kind == "gameplay" || kind == "free_reward", Refusal::invalidArgument, "unknown kind");
    // The whole session is replaced, so "completed" and "claimed" marks from an earlier one vanish
    // with it.
    call.account.state["ad_session"] = {
        {"kind", kind}, {"level_id", call.payload["level_id"].text()}, {"started_at", unixNow()}};
    call.account.state["watched_videos"].remove(kind);
    return ok({{"placement_id", kind}});
}

QJsonObject complete(const Call& call)
{
    auto& session = call.account.state["ad_session"];
    // A session started at second 100 is refused at 102 and accepted at 103.
    if (session.isEmpty() || unixNow() - session.value("started_at").toInteger() < shortestVideoSeconds)
        return notOk("not_watched");
    session["completed"] = true;
    return ok();
}

QJsonObject claim(const Call& call)
{
    auto& session = call.account.state["ad_session"];
    if (!session.contains("completed"))
        return notOk("not_completed");
    const auto kind = session.value("kind").toString();
    const bool already = session.contains("claimed");
    // A repeated claim succeeds but records nothing, so a video already spent does not come back.
    if (!already)
        call.account.state["watched_videos"][kind] = session.value("level_id");
    session["claimed"] = true;
    return ok({{"kind", kind}, {"already", already}});
}

void addVideoBonus(Server&, Account& account, Settlement& settlement)
{
    const QString level = settlement.rules.level->id;
    // The order matters: other modes leave the video alone, while a lost ranked match uses it up
    // without a bonus.
    if (settlement.rules.mode != Mode::ranked || !takeWatchedVideo(account, "gameplay", level) || !settlement.won)
        return;
    settlement.cupDelta *= 2;
    if (level != "beginner")
        settlement.payoutCoins += winBonusCoins;
}

const Registration adSessions({
    .procedures = {{"ad_session_start", start}, {"ad_session_complete", complete}, {"ad_session_claim", claim}},
    .settling = addVideoBonus,
});

} // namespace

bool takeWatchedVideo(Account& account, const QString& kind, const QString& levelId)
{
    // The record is removed before the levels are compared, so asking for the wrong level uses the
    // video up too.
    return Json(account.state["watched_videos"].take(kind)).ifType<QString>() == levelId;
}

} // namespace devserver
