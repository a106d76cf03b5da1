/*
 * Holds the process-wide list of families, which Registration objects fill, and finds procedures
 * and control switches in it. Call::once stores replies in the account's state, so that a client
 * repeating a request gets the old reply and the work is not done twice. The small functions at
 * the end shape the replies that the procedures return.
 */
#include "devserver/procedures/family.h"

#include "core/process_wide.h"
#include "devserver/accounts/accounts.h"
#include "devserver/accounts/notices.h"
#include "devserver/accounts/store.h"
#include "devserver/accounts/tries.h"
#include "devserver/wire/values.h"

namespace devserver {
namespace {

const QString replyList = "replies";

// Lets go of the replies older than the window. One kept from before replies were stamped is stamped now.
void forgetOldReplies(Account& account)
{
    const auto now = unixNow();
    const auto window = std::chrono::seconds(Tries::idempotencyWindow).count();
    QJsonArray kept;
    for (const auto notices = noticesOf(account, replyList); const QJsonValue notice : notices) {
        auto stamped = notice.toObject();
        if (!stamped.contains("at"))
            stamped["at"] = now;
        // A reply whose age equals the window is already dropped.
        if (stamped["at"].toInteger() > now - window)
            kept.append(stamped);
    }
    // Written back only if something was dropped or stamped.
    if (kept != noticesOf(account, replyList))
        account.state[replyList]["notices"] = kept;
}

} // namespace

QJsonObject Call::once(const std::function<QJsonObject()>& work) const
{
    const auto key = payload["idempotency_key"].text();
    require(!key.isEmpty(), Refusal::invalidArgument, "idempotency_key required");
    require(key.size() <= Tries::longestIdempotencyKey, Refusal::invalidArgument, "idempotency_key too long");
    // Expired replies go first, so that they neither answer a call nor count towards the limit.
    // The lookup precedes the limit, so a repeated call gets its reply even when the window is
    // full.
    forgetOldReplies(account);
    if (const auto earlier = findNotice(account, replyList, key, "key"))
        return earlier->value("reply").toObject();
    // A full window refuses the next call rather than forget a key that may yet come again.
    require(noticesOf(account, replyList).size() < Tries::keyedCallsInTheWindow, Refusal::exhausted,
            "too many calls: try again later");
    // The reply is kept only after the work returns. If the work throws, the key stays unused and
    // the call can be tried again.
    const auto reply = work();
    addNotice(account, replyList, {{"key", key}, {"reply", reply}, {"at", unixNow()}});
    return reply;
}

Registration::Registration(Family family)
{
    // Namespace-scope objects in different source files are constructed in no fixed order, so the
    // list is reached through a function call and not as a variable of this file.
    processWide<std::vector<Family>>().push_back(std::move(family));
}

const std::vector<Family>& Families::all()
{
    return processWide<std::vector<Family>>();
}

Procedure Families::procedure(Server& server, const QString& id)
{
    // The document is read on each lookup, so a switch takes effect from the next call.
    const auto off = server.store().read(proceduresOffDocument);
    if (off.value("all").toBool() || off.value("ids").toArray().contains(id))
        return nullptr;
    for (const auto& family : all()) {
        if (family.procedures.contains(id))
            return family.procedures.at(id);
    }
    return nullptr;
}

QJsonObject Families::flip(Server& server, const QString& switchName, const Json& arguments)
{
    // The first family that knows the name answers, and within a family the server switches come
    // before the account switches.
    for (const auto& family : all()) {
        if (family.serverSwitches.contains(switchName))
            return family.serverSwitches.at(switchName)(server, arguments);
        if (family.accountSwitches.contains(switchName)) {
            auto& account = server.accounts().get(arguments["user_id"].valueOr(server.accounts().latestUserId));
            return family.accountSwitches.at(switchName)({server, account, arguments});
        }
    }
    throw Refusal{Refusal::notFound, "no such switch: " + switchName};
}

QJsonObject merged(QJsonObject object, const QJsonObject& more)
{
    // insert replaces a member of the same name, so `more` wins over `object`.
    for (auto member = more.begin(); member != more.end(); ++member)
        object.insert(member.key(), member.value());
    return object;
}

QJsonObject ok(const QJsonObject& more)
{
    // The mark is merged in last, so a member named "ok" in `more` cannot override it.
    return merged(more, {{"ok", true}});
}

QJsonObject notOk(const QString& error)
{
    return {{"ok", false}, {"error", error}};
}

} // namespace devserver
