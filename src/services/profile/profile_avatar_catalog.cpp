/*
 * Builds the fixed list of avatars once, on first use, and looks entries up by id or by asset
 * path. The resolver turns any string into a path that is in the list, which lets
 * UserProfileService unwrap a lookup of a resolved path without checking it.
 */
#include "services/profile/profile_avatar_catalog.h"

namespace ProfileAvatarCatalog {
namespace {

constexpr int shopAvatarCount = 12;

std::vector<ProfileAvatarOption> makeOptions()
{
    std::vector<ProfileAvatarOption> options{
        {.id = "avatar-man", .assetPath = "assets/images/profiles/profile_man.png", .isFree = true},
        {.id = "avatar-woman", .assetPath = "assets/images/profiles/profile_woman.png", .isFree = true},
    };
    // Counting starts at 1 and the number is not padded, so the ids run from avatar-1 to avatar-12
    // and the files from avatar_1.png to avatar_12.png. `isFree` keeps its default of false.
    for (int number = 1; number <= shopAvatarCount; ++number) {
        options.push_back({.id = QString("avatar-%1").arg(number),
                           .assetPath = QString("assets/images/shop/avatars/avatar_%1.png").arg(number)});
    }
    return options;
}

std::optional<ProfileAvatarOption> findBy(QString ProfileAvatarOption::* field, const QString& value)
{
    const auto found = std::ranges::find(all(), value, field);
    return found == all().end() ? std::nullopt : std::optional(*found);
}

} // namespace

const std::vector<ProfileAvatarOption>& all()
{
    static const auto options = makeOptions();
    return options;
}

QStringList allAssetPaths()
{
    QStringList paths;
    for (const auto& option : all())
        paths << option.assetPath;
    return paths;
}

std::optional<ProfileAvatarOption> byId(const QString& id)
{
    return findBy(&ProfileAvatarOption::id, id);
}

std::optional<ProfileAvatarOption> byAssetPath(const QString& assetPath)
{
    return findBy(&ProfileAvatarOption::assetPath, assetPath);
}

} // namespace ProfileAvatarCatalog

QString ProfileAvatarResolver::assetFor(const QString& idOrPath)
{
    using namespace ProfileAvatarCatalog;
    // The id is tried first, then the path, then the first entry. So "avatar-3" gives
    // assets/images/shop/avatars/avatar_3.png, that path gives itself, and an unknown string gives
    // the picture of avatar-man.
    return byId(idOrPath).value_or(byAssetPath(idOrPath).value_or(all().front())).assetPath;
}
