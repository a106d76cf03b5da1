// Further ways into an account (phone, user name and password), and its deletion.
#include "devserver/accounts/accounts.h"
#include "devserver/accounts/credentials.h"
#include "devserver/accounts/sms_codes.h"
#include "devserver/procedures/family.h"

namespace devserver {
namespace {

using enum Refusal::Code;

QJsonObject requestCode(const Call& call)
{
    call.server.smsCodes().send(normalPhone(call.payload["phone"].text()));
    return ok();
}

QJsonObject linkPhone(const Call& call)
{
    const auto phone = normalPhone(call.payload["phone"].text());
    // A number that the account already has succeeds without a code, so a repeated call does no
    // harm.
    if (phone != call.account.phone) {
        // A number held by another account is refused before the code is looked at. The result of
        // verify() is not used, so the number is linked unless that call throws.
        require(!call.server.accounts().findBy(&Account::phone, phone), alreadyExists, "phone already registered");
        call.server.smsCodes().verify(phone, call.payload["code"].text());
        call.account.phone = phone;
    }
    return ok({{"phone", phone}});
}

QJsonObject linkUsername(const Call& call)
{
    auto& account = call.account;
    const auto username = normalUsername(call.payload["username"].text());
    const auto password = call.payload["password"].text();
    require(!username.isEmpty(), invalidArgument, "invalid username");
    requireStrongPassword(password);
    // A username is chosen once. Sending the same one again passes and only sets the new password.
    // The checks all come before the first write, so a refusal leaves the account as it was.
    if (username != account.username) {
        require(account.username.isEmpty(), alreadyExists, "already linked to another username");
        require(!call.server.accounts().findBy(&Account::username, username), alreadyExists,
                "username already registered");
    }
    account.username = username;
    setPassword(account, password);
    return ok({{"username", username}});
}

QJsonObject resetPassword(const Call& call)
{
    const auto password = call.payload["password"].text();
    requireStrongPassword(password);
    setPassword(call.account, password);
    return ok({{"username", call.account.username}});
}

QJsonObject removeAccount(const Call& call)
{
    // The families are told while the account still exists, as their handlers work on it:
    // dropMember() in union_actions.cpp, for one, looks up the player's union and passes on the
    // ownership.
    Families::tell(&Family::accountDeleting, call.server, call.account);
    call.server.accounts().remove(call.account.id);
    return ok();
}

// The confirmation is asked of the player's procedure only; the account switch goes straight to
// removeAccount().
QJsonObject deleteAccount(const Call& call)
{
    require(call.payload["confirm"].text() == "CONFIRM", invalidArgument, "confirmation required");
    return removeAccount(call);
}

const Registration signIn({
    .procedures = {{"phone_otp_request", requestCode},
                   {"phone_link", linkPhone},
                   {"username_link", linkUsername},
                   {"password_reset", resetPassword},
                   {"account_delete", deleteAccount}},
    .accountSwitches = {{"delete_account", removeAccount}},
});

} // namespace
} // namespace devserver
