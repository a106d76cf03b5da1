// The player's own data: synchronisation, settings, wallet and inbox.
#include "devserver/accounts/notices.h"
#include "devserver/procedures/family.h"
#include "devserver/wire/tokens.h"

namespace devserver {
namespace {

// Gathers the caller's own account into one sync reply, and stores or changes parts of that
// account on request. The reply starts from the account itself and is then widened by the
// playerSync hook of each family that has one, so other procedures add their share without being
// named here. The registration at the end keeps the plain procedures apart from the account
// switches, which set balances, VIP time and inbox items directly.
QJsonObject playerSync(const Call& call)
{
    auto& account = call.account;
    QJsonObject reply{{"balances", account.balancesJson()},
                      {"vip", account.vipJson()},
                      {"progression", account.progressionJson()},
                      {"inbox", noticesOf(account, "inbox")},
                      {"restrictions", QJsonObject{{"account_blocked", account.blocked}}}};
    if (account.state.contains("settings"))
        reply["settings"] = account.stateOf("settings");
    for (const auto& family : Families::all()) {
        if (family.playerSync)
            reply = merged(reply, family.playerSync(call.server, account));
    }

    // A guest's device id is "guest.<form>.<install id>.<nonce>".
    if (const auto installId = call.deviceId().section('.', 2, 2); !installId.isEmpty()) {
        // Has to follow the loop above, since the profile it extends comes from a family's hook;
        // toObject gives an empty object if none set one. For "guest.web.abc.77" the install id is
        // "abc", and an id with fewer than three parts skips this step.
        reply["profile"] =
            merged(reply["profile"].toObject(),
                   {{"install_id", installId}, {"install_mac", call.server.tokens().proofOf(installId)}});
    }
    return reply;
}

QJsonObject updateSettings(const Call& call)
{
    auto settings = call.payload.required<QJsonObject>();
    // The payload is stored whole, so the device id that comes with it has to go first. The new
    // object replaces the old one: a setting left out of the payload is gone.
    settings.remove("device_id");
    call.account.state["settings"] = settings;
    return ok();
}

QJsonObject walletSync(const Call& call)
{
    return {{"balances", call.account.balancesJson()}, {"ledger", QJsonArray()}};
}

QJsonObject acknowledgeInboxItem(const Call& call)
{
    removeNotice(call.account, "inbox", call.payload["id"].text());
    return ok();
}

QJsonObject setAccount(const Call& call)
{
    auto& account = call.account;
    account.coins = call.payload["coins"].valueOr(account.coins);
    account.as = call.payload["as"].valueOr(account.as);
    account.cups = call.payload["cups"].valueOr(account.cups);
    account.blocked = call.payload["blocked"].valueOr(account.blocked);
    account.displayName = call.payload["display_name"].valueOr(account.displayName);
    account.avatarId = call.payload["avatar_id"].valueOr(account.avatarId);
    // The level is set through the total XP. A level outside the range is moved to its nearest
    // end, so 0 becomes 1.
    if (const auto level = call.payload["level"].optional<int>())
        account.totalXp = xpOfLevel(std::clamp(*level, 1, highestLevel));
    return ok(merged(account.publicJson(), account.balancesJson()));
}

QJsonObject setVip(const Call& call)
{
    const int days = call.payload["days"].required<int>();
    // Cleared first, so that the new expiry does not build on VIP time the account already had.
    call.account.vipExpiry = {};
    call.account.addVipDays(days);
    return ok();
}

QJsonObject addInboxItem(const Call& call)
{
    grantThroughInbox(call.account,
                      {.currency = call.payload["currency"].valueOr<QString>("coins"),
                       .delta = call.payload["delta"].required<int>(),
                       .messageFa = call.payload["message_fa"].text(),
                       .messageEn = call.payload["message_en"].text()});
    return ok();
}

const Registration player({
    .procedures = {{"player_sync", playerSync},
                   {"player_settings_update", updateSettings},
                   {"wallet_sync", walletSync},
                   {"inbox_ack", acknowledgeInboxItem}},
    .accountSwitches = {{"account", setAccount}, {"vip", setVip}, {"inbox", addInboxItem}},
});

} // namespace
} // namespace devserver
