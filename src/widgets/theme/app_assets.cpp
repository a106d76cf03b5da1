/*
 * Turns ids, states and table names into asset paths. Avatars and union images come from their
 * catalogs; the other paths are put together from fixed patterns, without looking whether the file
 * exists. Language codes pass through pictureLanguage() and table assets through baseName() on the
 * way into a file name.
 */
#include "widgets/theme/app_assets.h"

#include "core/text/language.h"
#include "services/profile/profile_avatar_catalog.h"
#include "services/unions/union_flag_catalog.h"

#include <QHash>

namespace {

const QString tablePrefix = "table_";

QString pictureLanguage(const QString& code)
{
    // Parsing the code and naming it again keeps unknown codes out of file names: they become the
    // code of Language::fa.
    return languageCodes.nameOf(languageCodes.parse(code).value_or(Language::fa));
}

QString baseName(const QString& asset)
{
    const auto file = asset.section('/', -1);
    const auto dot = file.lastIndexOf('.');
    // Only the last extension goes, and a leading dot is not taken for one: "a/table_red.png"
    // gives "table_red", while ".png" stays whole.
    return dot > 0 ? file.left(dot) : file;
}

} // namespace

QString AppAssets::avatar(const QString& idOrPath)
{
    return ProfileAvatarResolver::assetFor(idOrPath);
}

QString AppAssets::cupImage(const QString& cupId)
{
    return "assets/images/cups/" + cupId + ".jpg";
}

QString AppAssets::unionImage(const QString& logoId, const QString& flagId)
{
    // A logo id of nothing but spaces counts as missing, and the flag id takes its place.
    return UnionFlagCatalog::resolve(logoId.trimmed().isEmpty() ? flagId : logoId).assetPath;
}

QString AppAssets::splashVideoPath(int videoNumber)
{
    return QString("assets/splash_videos/%1.mp4").arg(videoNumber);
}

QString AppAssets::vipBadge(bool active, const QString& languageCode)
{
    return QString("assets/images/vip/%1_%2.png").arg(active ? "active" : "inactive", pictureLanguage(languageCode));
}

QString AppAssets::shopSpeedImageFor(const QString& packId, const QString& languageCode)
{
    static const QHash<QString, QString> pictures{{"speed-xp2-15h", "2x_15h"},
                                                  {"speed-xp3-15h", "3x_15h"},
                                                  {"speed-xp3-30h", "3x_30h"},
                                                  {"speed-xp2-72h", "2x_72h"}};
    // An unknown pack gets a picture without a language in its name, so this path is the same for
    // all languages.
    if (!pictures.contains(packId))
        return "assets/images/speeds/2x_15h.png";
    return QString("assets/images/speeds/%1_%2.png").arg(pictures[packId], pictureLanguage(languageCode));
}

QString AppAssets::roomBackgroundForTable(const QString& tableAsset)
{
    const auto name = baseName(tableAsset);
    // "table_red.png" gives table_desktop_bg_red.jpg. A name without the prefix is used whole, so
    // "red.png" leads to the same picture.
    return QString("assets/images/tables/table_bg/table_desktop_bg_%1.jpg")
        .arg(name.startsWith(tablePrefix) ? name.sliced(tablePrefix.size()) : name);
}

QString AppAssets::tableBackCardForTable(const QString& tableAsset)
{
    const auto name = baseName(tableAsset);
    // Unlike the room's background, a name without the prefix is dropped for "free": "red.png"
    // gives back_card_free.png.
    return QString("assets/images/tables/back_cards/back_card_%1.png")
        .arg(name.startsWith(tablePrefix) ? name.sliced(tablePrefix.size()) : "free");
}
