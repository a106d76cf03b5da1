/*
 * Signs players in and serves the calls on their own account. The three authenticate functions
 * check their input, look for an account and then meet in openSession(), which makes a new account
 * if none was found and may be made, and issues the tokens. refreshSession() instead trades a
 * refresh token for a new pair of claims and makes no account. The account calls get an account
 * that is already identified. A refusal leaves as a thrown Refusal, so checks stand before the
 * changes they guard.
 */
#include "devserver/wire/account_api.h"

#include "devserver/accounts/accounts.h"
#include "devserver/accounts/credentials.h"
#include "devserver/accounts/profile_rules.h"
#include "devserver/accounts/sessions.h"
#include "devserver/accounts/sms_codes.h"
#include "devserver/accounts/store.h"
#include "devserver/server.h"
#include "devserver/wire/refusal.h"
#include "devserver/wire/tokens.h"
#include "devserver/wire/values.h"

#include <QRegularExpression>

namespace devserver {
namespace {

using enum Refusal::Code;

constexpr qsizetype longestHandleBytes = 128;
constexpr qsizetype longestLanguageTagBytes = 18;

// Counts UTF-8 bytes, both bounds included, not the UTF-16 units of QString::size(): "é" is one
// unit but two bytes.
bool hasBytes(const QString& text, qsizetype least, qsizetype most)
{
    const auto size = text.toUtf8().size();
    return size >= least && size <= most;
}

QString deviceIdOf(const Json& body)
{
    // Static, so that the pattern is compiled once and not for each request.
    static const QRegularExpression blankOrControl("[[:cntrl:][:space:]]");
    const auto id = body["id"].text();
    require(!id.isEmpty(), invalidArgument, "Device ID is required.");
    require(!id.contains(blankOrControl), invalidArgument,
            "Device ID invalid, no spaces or control characters allowed.");
    require(hasBytes(id, 10, 128), invalidArgument, "Device ID invalid, must be 10-128 bytes.");
    return id;
}

// The game server's rules for a user name, kept alike at an account's creation and at its update: the name goes into
// every token and every presence that others receive.
void requireHandle(const QString& handle)
{
    // The count of units first, so that a long name is refused before it is converted.
    require(handle.size() <= longestHandleBytes && hasBytes(handle, 1, longestHandleBytes), invalidArgument,
            "Username invalid, must be 1-128 bytes.");
    const auto isBlankOrControl = [](QChar one) { return one.isSpace() || one.category() == QChar::Other_Control; };
    // Direction controls get the same message as blanks, though they are tested apart: they belong
    // to Unicode's format characters, which the category test does not catch.
    require(std::ranges::none_of(handle, isBlankOrControl) && !hasDirectionControl(handle), invalidArgument,
            "Username invalid, no spaces or control characters allowed.");
    require(!hasStackedMarks(handle), invalidArgument, "Username invalid, too many marks on one letter.");
}

bool mayCreate(const QUrlQuery& query)
{
    // A missing or empty `create` means yes; only the exact text "false" forbids a new account,
    // and any third value is refused.
    const auto create = query.queryItemValue("create");
    require(create.isEmpty() || create == "true" || create == "false", invalidArgument, "parsing field \"create\"");
    return create != "false";
}

// Opens a session on the account that was found, or on a new one that `adopt` gives its identifier.
QJsonObject openSession(Server& server, const QUrlQuery& query, const Json& body, Account* account,
                        const std::function<void(Account&)>& adopt)
{
    // The values are not used here: the call stands for its check that each one is a string,
    // before vars are copied whole into the claims below.
    for (const auto& [name, value] : body["vars"].members())
        value.required<QString>();
    // mayCreate() comes first in the condition so that a malformed `create` is refused even when
    // the account is already known.
    require(mayCreate(query) || account, notFound, "User account not found.");

    const bool created = !account;
    if (created) {
        // Read only for a new account: a username sent along with an ordinary sign-in is ignored
        // and renames nobody.
        const auto handle = query.queryItemValue("username", QUrl::FullyDecoded);
        if (!handle.isEmpty())
            requireHandle(handle);
        // Checked before create(), so that a taken name leaves no half-made account behind.
        require(!server.accounts().findBy(&Account::handle, handle), alreadyExists, "Username is already in use.");
        account = &server.accounts().create();
        if (!handle.isEmpty())
            account->handle = handle;
        // Gives the new account the device, custom id or address it was asked for with, by which
        // the next sign-in finds it.
        adopt(*account);
    }
    // A sign-up that cannot be stored leaves no account for the switches to mean.
    server.onUndone(
        [&accounts = server.accounts(), latest = server.accounts().latestUserId] { accounts.latestUserId = latest; });
    // The handler above has copied the former id by now. Were this line to come first, undoing
    // would restore the new id instead.
    server.accounts().latestUserId = account->id;

    QJsonObject claims{{"tid", newUuid(server.random())}, {"uid", account->id}, {"usn", account->handle}};
    // The claim is left out altogether when the request has no vars.
    if (!body["vars"].isMissing())
        claims["vrs"] = body["vars"].raw();
    auto reply = server.tokens().issue(claims);
    if (created)
        reply["created"] = true;
    return reply;
}

// Some custom ids are questions to the game. All but a sign-in by SMS code are answered by a refusal.
Account* accountOfCustomId(Server& server, const QString& id)
{
    if (id == "__access_probe__")
        throw Refusal{permissionDenied,
                      "access_" + server.store().read("access").value("decision").toString("disabled")};
    // A request reads "smsreq.p.123" and a sign-in "smslogin.p.123.456". Split at the dots and
    // counted from 0, part 2 is the phone, 123, and part 3 the code, 456.
    const bool asksForCode = id.startsWith("smsreq.p.");
    // An ordinary id may find nobody, and openSession() then makes an account for it. The SMS
    // forms below never get that far without an account, so such an id is never stored as a
    // customId.
    if (!asksForCode && !id.startsWith("smslogin.p."))
        return server.accounts().findBy(&Account::customId, id);

    const auto phone = normalPhone(id.section('.', 2, 2));
    auto* account = server.accounts().findBy(&Account::phone, phone);
    require(account, notFound, "phone not linked");
    if (asksForCode) {
        server.smsCodes().send(phone);
        // Sending the code succeeded, yet it ends in a refusal: no session may be opened until the
        // code comes back.
        throw Refusal{failedPrecondition, "otp_sent"};
    }
    // Takes everything from part 3 on, so a code with further dots is compared whole and not cut
    // to a prefix. Nothing looks at a result, so a wrong code has to be refused by a throw.
    server.smsCodes().verify(phone, id.section('.', 3));
    return account;
}

} // namespace

QJsonObject authenticateDevice(Server& server, const QUrlQuery& query, const Json& body)
{
    const auto id = deviceIdOf(body);
    auto* known = server.accounts().findByDevice(id);
    // Only a sign-up draws on the shared budget. A known device skips it, and so does
    // create=false, which openSession() refuses with notFound.
    if (!known && mayCreate(query))
        require(server.accounts().deviceSignUps.take() == Bucket::Verdict::allowed, exhausted,
                "too many sign-ups: try again in a moment");
    return openSession(server, query, body, known, [&](Account& account) { account.devices.append(id); });
}

QJsonObject authenticateCustom(Server& server, const QUrlQuery& query, const Json& body)
{
    const auto id = body["id"].text();
    require(hasBytes(id, 6, 128), invalidArgument, "Custom ID invalid, must be 6-128 bytes.");
    return openSession(server, query, body, accountOfCustomId(server, id),
                       [&](Account& account) { account.customId = id; });
}

QJsonObject authenticateEmail(Server& server, const QUrlQuery& query, const Json& body)
{
    // Lowered before any check or search, so that the same address in other capitals finds the
    // same account and is stored in one form.
    const auto email = body["email"].text().toLower();
    const auto password = body["password"].text();
    // The lengths come first, so that no check spends time on what cannot be an address or a password.
    const auto badSize = "Invalid email address, must be 10-255 bytes.";
    // UTF-8 never takes fewer bytes than the text has UTF-16 units, so this cheap count refuses
    // nothing that the byte count below would accept. That one is still needed, as letters beyond
    // ASCII take several bytes each.
    require(email.size() <= longestEmailBytes, invalidArgument, badSize);
    require(isEmailAddress(email), invalidArgument, "Invalid email address format.");
    require(hasBytes(email, 10, longestEmailBytes), invalidArgument, badSize);
    require(password.size() >= 8, invalidArgument, "Password must be at least 8 characters long.");
    require(password.size() <= longestPassword, invalidArgument, "Password must be at most 128 characters long.");

    // The address itself wins. Failing that, an account whose username is the one derived from the
    // address is taken, and it must pass the same password check.
    auto* known = server.accounts().findBy(&Account::email, email);
    if (!known)
        known = server.accounts().findBy(&Account::username, usernameOfAddress(email));
    // A refusal has to come from checkPassword() as a throw, since its result is not looked at and
    // openSession() follows directly.
    if (known)
        checkPassword(*known, password);
    else if (mayCreate(query))
        require(server.accounts().passwordSignUps.take() == Bucket::Verdict::allowed, exhausted,
                "too many sign-ups: try again in a moment");
    // Runs for a new account only. One found by its username keeps the email and password it had.
    return openSession(server, query, body, known, [&](Account& account) {
        account.email = email;
        account.username = usernameOfAddress(email);
        setPassword(account, password);
    });
}

QJsonObject refreshSession(Server& server, const QUrlQuery&, const Json& body)
{
    const auto token = body["token"].text();
    require(!token.isEmpty(), invalidArgument, "Refresh token is required.");
    const auto claims = server.tokens().claimsOf(token.toUtf8(), Tokens::Kind::refresh);
    // With invalid claims this is an empty text, which is harmless because the check below looks
    // at the claims first.
    const auto userId = claims.value_or(QJsonObject()).value("uid").toString();
    const auto invalid = "Refresh token invalid or expired.";
    // A removed account is answered like a bad token, while an id that is merely unknown gets
    // notFound below.
    require(claims && !server.accounts().wasRemoved(userId), unauthenticated, invalid);
    auto* account = server.accounts().find(userId);
    require(account, notFound, "User account not found.");
    // A refresh token is good only while it is the account's latest. This must be asked before
    // replace() below records the successor.
    require(Sessions::isLatest(*account, *claims), unauthenticated, invalid);
    auto reply = server.tokens().renew(*claims);
    // The claims are read back out of the token just issued, which is why the optional is opened
    // without a check.
    Sessions::replace(*account,
                      *server.tokens().claimsOf(reply["refresh_token"].toString().toUtf8(), Tokens::Kind::refresh));
    return reply;
}

QJsonObject readAccount(Server&, Account& account, const Json&)
{
    const auto addUnlessEmpty = [](QJsonObject& object, const char* key, const QString& text) {
        if (!text.isEmpty())
            object[key] = text;
    };
    // metadata and wallet are JSON carried as text, hence "{}" in quotes and not an empty object.
    QJsonObject user{{"id", account.id},
                     {"username", account.handle},
                     {"lang_tag", account.language},
                     {"metadata", "{}"},
                     {"create_time", isoTime(account.createdAt)},
                     {"update_time", isoTime(account.updatedAt)}};
    addUnlessEmpty(user, "display_name", account.displayName);
    addUnlessEmpty(user, "avatar_url", account.avatarId);

    QJsonObject reply{{"user", user}, {"wallet", "{}"}};
    addUnlessEmpty(reply, "email", account.email);
    addUnlessEmpty(reply, "custom_id", account.customId);
    QJsonArray devices;
    for (const auto& id : account.devices)
        devices.append(QJsonObject{{"id", id}});
    // Like the empty texts above, an empty list is left out of the reply and not sent as [].
    if (!devices.isEmpty())
        reply["devices"] = devices;
    return reply;
}

// Keeps the rules of the procedures that change the same things: this is no free way around them.
QJsonObject updateAccount(Server& server, Account& account, const Json& body)
{
    // Accepts both spellings of a field. The snake_case one wins, and the camelCase one is read
    // only if the first is missing.
    const auto field = [&](const char* name, const char* camelCase) {
        return body[body[name].isMissing() ? camelCase : name].optional<QString>();
    };
    const auto handle = body["username"].optional<QString>();
    const auto name = field("display_name", "displayName");
    const auto avatar = field("avatar_url", "avatarUrl");
    const auto language = field("lang_tag", "langTag");
    // Tests presence, not content: a field given as an empty text counts as an update.
    require(handle || name || avatar || language, invalidArgument, "No fields to update.");
    if (handle)
        requireHandle(*handle);
    const auto* holder = server.accounts().findBy(&Account::handle, handle.value_or(""));
    // Sending one's own present name again is no clash.
    require(!holder || holder == &account, invalidArgument, "Username is already in use.");
    // The lower bound of 0 lets an empty tag through.
    require(!language || hasBytes(*language, 0, longestLanguageTagBytes), invalidArgument,
            "Lang tag invalid, must be at most 18 bytes.");
    require(!avatar || mayWear(account, *avatar), permissionDenied, "avatar not owned");
    if (const auto objection = name ? objectionToDisplayName(*name) : QString(); !objection.isEmpty())
        throw Refusal{invalidArgument, "name_" + objection};
    // The last of the checks because rename() also acts: once it has succeeded, nothing below can
    // refuse and leave the update half done.
    require(!name || rename(account, *name).has_value(), failedPrecondition, "not_enough_as");

    // Each field that was not sent falls back to its present value.
    account.handle = handle.value_or(account.handle);
    account.avatarId = avatar.value_or(account.avatarId);
    account.language = language.value_or(account.language);
    account.updatedAt = Clock::now();
    return {};
}

QJsonObject linkDevice(Server& server, Account& account, const Json& body)
{
    const auto id = deviceIdOf(body);
    // Linking a device that the account already has succeeds and changes nothing, so the list gets
    // no duplicates.
    if (const auto* holder = server.accounts().findByDevice(id))
        require(holder == &account, alreadyExists, "Device ID already in use.");
    else
        account.devices.append(id);
    return {};
}

QJsonObject unlinkDevice(Server&, Account& account, const Json& body)
{
    const auto id = deviceIdOf(body);
    // An account with one device and nothing else must keep it. With two devices, or with a
    // password, custom id or phone beside the one, a device may go. An email counts only through
    // its password.
    const bool hasAnotherWayIn = account.devices.size() > 1 || !account.passwordHash.isEmpty()
        || !account.customId.isEmpty() || !account.phone.isEmpty();
    // A device that is not the account's own gets the same refusal as the last way in.
    require(hasAnotherWayIn && account.devices.contains(id), permissionDenied,
            "Cannot unlink last account identifier. Check profile exists and is not last link.");
    account.devices.removeAll(id);
    return {};
}

} // namespace devserver
