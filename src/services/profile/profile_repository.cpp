/*
 * Sends the player's name, avatar and casual match results to the server, and feeds what it
 * answers back into the local services. A confirmed name change updates the wallet, the edit quota
 * and the stored name in turn. The push of a locally made profile reuses the name and avatar
 * calls, one after the other.
 */
#include "services/profile/profile_repository.h"

#include "services/auth/auth_repository.h"
#include "services/backend/rpc.h"
#include "services/profile/edit_quotas.h"
#include "services/profile/profile_avatar_catalog.h"
#include "services/profile/user_profile_service.h"
#include "services/profile/user_profile_stats_service.h"
#include "services/wallet/wallet_sync_service.h"

namespace ProfileRepository {
namespace {

// A refusal other than the three named here is reported as `failed`.
DisplayNameUpdateResult refusalOf(const ServerError& error)
{
    using enum DisplayNameUpdateResult;
    if (error.names(ServerRefusal::displayNameInappropriate))
        return inappropriate;
    if (error.names(ServerRefusal::displayNameNotEnoughAs))
        return notEnoughAs;
    return error.names(ServerRefusal::displayNameInvalid) ? invalid : failed;
}

// Prefers the server's own remaining count and otherwise works it out from the number of edits
// made. A remaining count that is present but does not read as an int gives nothing, without
// falling back to the edit count, and the caller then leaves the quota alone.
std::optional<int> freeEditsIn(const Json& reply)
{
    if (!reply["free_edits_remaining"].isAbsent())
        return reply["free_edits_remaining"].ifType<int>();
    const auto edits = reply["display_name_edit_count"].ifType<int>();
    return edits ? std::optional(freeEditsAfter(*edits)) : std::nullopt;
}

} // namespace

Task<DisplayNameUpdateResult> updateDisplayName(QString name)
{
    if (name.trimmed().isEmpty())
        co_return DisplayNameUpdateResult::invalid;
    const auto result = co_await Rpc::callVerified("display_name_update", {{"display_name", name.trimmed()}});
    if (!isConfirmed(result))
        co_return refusalOf(refusalIn(result));

    const auto& reply = *result;
    WalletSyncService::applyReported(reply);
    if (const auto freeEdits = freeEditsIn(reply))
        DisplayNameEditService::applyFromServer(*freeEdits);
    // The name is stored as the server returns it, which need not be the text that was sent. A
    // reply without a name leaves the local one as it is, and the update still counts as a
    // success.
    if (const auto accepted = reply["display_name"].raw().toString().trimmed(); !accepted.isEmpty())
        UserProfileService::applyFromServer(accepted);
    co_return DisplayNameUpdateResult::success;
}

// UserProfileService resolves an avatar against the catalogue before storing it, so the lookup by
// path has an entry to unwrap. The server is sent the id and not the path.
Task<AccountUpdateResult> pushAvatarOnly()
{
    // Taken before any wait, since a synchronisation could put the server's old avatar back meanwhile.
    const auto avatar = ProfileAvatarCatalog::byAssetPath(UserProfileService::avatarAsset().value()).value();
    if (!co_await AuthRepository::ensureSession())
        co_return AccountUpdateResult::failed;
    co_return co_await NakamaClientService::updateAccount({{"avatar_url", avatar.id}});
}

Task<> pushLocalProfileIfNeeded()
{
    const auto name = UserProfileService::displayName().value();
    if (!UserProfileService::isSetupComplete() || name.isEmpty())
        co_return;
    const auto account = co_await NakamaClientService::getAccount();
    // An account that already has a name is left alone, so the local name does not replace it. The
    // same goes for an account that could not be fetched, since it is not known whether it has
    // one.
    if (!account || !account->displayName.trimmed().isEmpty())
        co_return;
    // The outcome is not looked at, so the avatar is sent even when the name was refused.
    co_await updateDisplayName(name);
    co_await pushAvatarOnly();
}

Task<bool> recordCasualMatch(QString matchId, QString mode, bool won)
{
    if (matchId.isEmpty() || (mode != "period" && mode != "exclusive"))
        co_return false;
    QJsonObject record{{"mode", mode}, {"won", won}, {"match_id", matchId}};
    for (const auto* counter : {"koot_made", "koot_received", "cuts", "hakam_hands"})
        record[counter] = 0;
    const auto reply = co_await Rpc::callVerified("profile_record_casual_match", record);
    // A failed call falls back to an empty value, whose `stats` are missing, and applyFromJson
    // ignores a missing value. The statistics shown so far therefore stay.
    UserProfileStatsService::applyFromJson(reply.valueOr({})["stats"]);
    co_return bool(reply);
}

} // namespace ProfileRepository
