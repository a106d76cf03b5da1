// Every avatar that a player can have.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

struct ProfileAvatarOption {
    QString id;
    QString assetPath;
    // The others are sold in the shop, at the price that the server's catalogue gives.
    bool isFree = false;
};

namespace ProfileAvatarCatalog {

// The two free avatars, and then the shop's.
const std::vector<ProfileAvatarOption>& all();
QStringList allAssetPaths();
std::optional<ProfileAvatarOption> byId(const QString& id);
std::optional<ProfileAvatarOption> byAssetPath(const QString& assetPath);

} // namespace ProfileAvatarCatalog

namespace ProfileAvatarResolver {

// The picture for an avatar's id or asset path; the first avatar's for anything else.
QString assetFor(const QString& idOrPath = {});

} // namespace ProfileAvatarResolver
