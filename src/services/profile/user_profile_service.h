// The player's own name and avatar, and the two ids by which others know them.
#pragma once

#include "core/async/observable.h"

#include <QString>

namespace UserProfileService {

// Empty until the player has a name.
const Observable<QString>& displayName();
const Observable<QString>& avatarAsset();
bool isSetupComplete();

// An empty name or avatar leaves that one as it is. Marks the set-up as complete.
void applyFromServer(const QString& name, const QString& avatar = {});
// False for an avatar that the player has not bought.
bool setAvatarAsset(const QString& assetPath);
// False for an empty name or an avatar that is not free.
bool completeInitialSetup(const QString& name, const QString& avatarAssetPath);

void resetForSignOut();

} // namespace UserProfileService

namespace UserIdentityService {

const Observable<qint64>& publicUserId();
// Empty when the player has chosen none.
const Observable<QString>& uniqueId();

void applyFromServer(qint64 publicId, const QString& uniqueId);
void resetForSignOut();

} // namespace UserIdentityService
