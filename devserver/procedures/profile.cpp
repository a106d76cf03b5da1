// Who a player is to the others: display name, unique id and public profile.
#include "devserver/accounts/accounts.h"
#include "devserver/accounts/credentials.h"
#include "devserver/accounts/profile_rules.h"
#include "devserver/procedures/family.h"

namespace devserver {
namespace {

// Builds the profile an account sees of itself and the narrower one shown to others, and changes
// the display name and the unique id. Both changes run the same way: the wish is checked for
// objections, then paid for, then answered with the fresh profile, the charge and the balances.
// Objections and a lack of funds come back as replies, not as refusals. The own profile also joins
// the player sync through the hook at the end.
QJsonObject ownProfile(const Account& account)
{
    const int nameChanges = changesOf(account, "name");
    const int idChanges = changesOf(account, "unique_id");
    // The remaining counts stop at zero, since paid changes go on raising the number of changes
    // past the free ones.
    QJsonObject profile{{"display_name", account.displayName},
                        {"avatar_id", account.avatarId},
                        {"public_id", account.publicId},
                        {"display_name_edit_count", nameChanges},
                        {"free_edits_remaining", std::max(freeChanges - nameChanges, 0)},
                        {"unique_id_change_count", idChanges},
                        {"unique_id_free_changes_remaining", std::max(freeChanges - idChanges, 0)}};
    // Fields without a value are left out instead of sent empty. The first pair is spelled out
    // because the list takes its type from it.
    for (const auto& [key, text] :
         {std::pair("unique_id", account.uniqueId), {"phone", account.phone}, {"username", account.username}}) {
        if (!text.isEmpty())
            profile[key] = text;
    }
    return profile;
}

QJsonObject changed(const Account& account, qint64 charged)
{
    return ok(merged(ownProfile(account), {{"as_charged", charged}, {"balances", account.balancesJson()}}));
}

QJsonObject updateDisplayName(const Call& call)
{
    const auto name = call.payload["display_name"].text();
    if (const auto objection = objectionToDisplayName(name); !objection.isEmpty())
        return notOk(objection);
    const auto charged = rename(call.account, name);
    // Tests whether there is a charge, not its size: a free change holds 0 and passes.
    if (!charged)
        return notOk("not_enough_as");
    return changed(call.account, *charged);
}

// Check and registration both read the id through here, so " Fox_7 " is tested, searched for and
// stored as "fox_7".
QString uniqueIdOf(const Call& call)
{
    return call.payload["value"].text().trimmed().toLower();
}

// Empty when the caller may have the id.
QString objectionToUniqueId(const Call& call)
{
    const auto id = uniqueIdOf(call);
    if (normalUsername(id).isEmpty())
        return "invalid";
    if (isInappropriate(id))
        return "inappropriate";
    // The caller's own id is no objection, so asking for it again passes.
    const auto* holder = call.server.accounts().findBy(&Account::uniqueId, id);
    return holder && holder != &call.account ? "taken" : "";
}

QJsonObject checkUniqueId(const Call& call)
{
    const auto objection = objectionToUniqueId(call);
    if (objection.isEmpty())
        return {{"available", true}};
    return {{"available", false}, {"reason", objection}};
}

QJsonObject registerUniqueId(const Call& call)
{
    // Checked anew, because unique_id_check reserves nothing and the id may have been taken since.
    if (const auto objection = objectionToUniqueId(call); !objection.isEmpty())
        return notOk(objection);
    // Registering the id one already has costs nothing and is not counted as a change, so a
    // repeated call is harmless.
    const auto charged = uniqueIdOf(call) == call.account.uniqueId ? 0 : payForChange(call.account, "unique_id");
    if (!charged)
        return notOk("not_enough_as");
    call.account.uniqueId = uniqueIdOf(call);
    return changed(call.account, *charged);
}

QJsonObject getProfile(const Call& call)
{
    // Without a user id the caller sees their own public profile.
    const auto* subject = call.server.accounts().peek(call.payload["user_id"].valueOr(call.account.id));
    // Not "account not found", which the client takes for its own account being gone.
    require(subject, Refusal::notFound, "no such player");
    auto profile = merged(subject->publicJson(), {{"public_id", subject->publicId}, {"unique_id", subject->uniqueId}});
    for (const auto& family : Families::all()) {
        if (family.publicProfile)
            profile = merged(profile, family.publicProfile(call.server, *subject));
    }
    return profile;
}

const Registration profile({
    .procedures = {{"display_name_update", updateDisplayName},
                   {"unique_id_check", checkUniqueId},
                   {"unique_id_register", registerUniqueId},
                   {"profile_get", getProfile}},
    .playerSync = [](Server&, Account& account) { return QJsonObject{{"profile", ownProfile(account)}}; },
});

} // namespace
} // namespace devserver
