/*
 * Stores the player's name, avatar and two public ids on the device and exposes each as an
 * observable. All four share one process-wide state, but the two namespaces apply and reset their
 * own halves separately. An avatar is resolved against the catalogue before it is stored, so code
 * that looks up the stored path can count on finding an entry.
 */
#include "services/profile/user_profile_service.h"

#include "core/data/stored.h"
#include "core/process_wide.h"
#include "services/profile/profile_avatar_catalog.h"
#include "services/shop/shop_entitlements_service.h"

namespace {

const PreferenceKey<bool> setupCompleteKey{"user_profile_setup_complete"};

struct State {
    // A stored avatar may have left the catalogue.
    State()
    {
        // The members declared below are already constructed when this body runs, so the avatar
        // can be read here. Comparing first avoids a write when the stored path is still in the
        // catalogue.
        if (const auto resolved = ProfileAvatarResolver::assetFor(avatar.value()); resolved != avatar.value())
            avatar.set(resolved);
    }

    Stored<QString> name{"user_profile_display_name"};
    Stored<QString> avatar{"user_profile_avatar_asset", ProfileAvatarResolver::assetFor()};
    Stored<qint64> publicId{"user_public_id"};
    Stored<QString> uniqueId{"user_unique_id"};
};

State& state()
{
    return processWide<State>();
}

} // namespace

namespace UserProfileService {

const Observable<QString>& displayName()
{
    return state().name.observable();
}

const Observable<QString>& avatarAsset()
{
    return state().avatar.observable();
}

bool isSetupComplete()
{
    return Preferences::get(setupCompleteKey).value_or(false);
}

void applyFromServer(const QString& name, const QString& avatar)
{
    Preferences::set(setupCompleteKey, true);
    if (!name.trimmed().isEmpty())
        state().name.set(name.trimmed());
    // Either an id or an asset path will do, since the resolver takes both. An unknown one is
    // stored as the first avatar.
    if (!avatar.isEmpty())
        state().avatar.set(ProfileAvatarResolver::assetFor(avatar));
}

bool setAvatarAsset(const QString& assetPath)
{
    // The resolver returns a path from the catalogue whatever it is given, so the lookup has a
    // value to unwrap. An unknown path therefore ends up as the first avatar, which is free and so
    // is accepted.
    const auto option = ProfileAvatarCatalog::byAssetPath(ProfileAvatarResolver::assetFor(assetPath)).value();
    if (!option.isFree && !ProfileAvatarOwnershipService::isOwned(option.id))
        return false;
    state().avatar.set(option.assetPath);
    return true;
}

bool completeInitialSetup(const QString& name, const QString& avatarAssetPath)
{
    // The path is looked up without the resolver on purpose of the check below: an unknown path
    // has to be refused here, not replaced by the first avatar.
    const auto option = ProfileAvatarCatalog::byAssetPath(avatarAssetPath);
    if (name.trimmed().isEmpty() || !option || !option->isFree)
        return false;
    applyFromServer(name, avatarAssetPath);
    return true;
}

void resetForSignOut()
{
    state().avatar.reset();
    state().name.reset();
}

} // namespace UserProfileService

namespace UserIdentityService {

const Observable<qint64>& publicUserId()
{
    return state().publicId.observable();
}

const Observable<QString>& uniqueId()
{
    return state().uniqueId.observable();
}

void applyFromServer(qint64 publicId, const QString& uniqueId)
{
    state().publicId.set(publicId);
    // An empty name leaves the stored name alone, but an empty unique id clears the stored one,
    // because empty is itself a valid state meaning that the player has none.
    if (uniqueId.trimmed().isEmpty())
        state().uniqueId.reset();
    else
        state().uniqueId.set(uniqueId.trimmed());
}

void resetForSignOut()
{
    state().publicId.reset();
    state().uniqueId.reset();
}

} // namespace UserIdentityService
