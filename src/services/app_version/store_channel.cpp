/*
 * Turns the spellings of a distribution channel into a StoreChannel and back into one fixed name,
 * which also serves as the key of its store page.
 */
#include "services/app_version/store_channel.h"

#include "core/data/enum_names.h"
#include "services/platform/external_links.h"

namespace {

// The names stand in the order of the enumerators of StoreChannel; keep both in step.
constexpr auto channelKeys =
    enumNames<StoreChannel>("cafebazaar", "myket", "googleplay", "direct", "appstore", "sibapp");

} // namespace

StoreChannel parseStoreChannel(QString name)
{
    // With case and separators gone, "Google-Play" becomes "googleplay" and "play_store" becomes
    // "playstore", which the next check knows.
    name = name.toLower().remove('-').remove('_');
    if (name == "playstore" || name == "google")
        return StoreChannel::googlePlay;
    if (name == "website" || name == "web")
        return StoreChannel::direct;
    if (name == "ios")
        return StoreChannel::appStore;
    return channelKeys.parse(name).value_or(StoreChannel::cafeBazaar);
}

StoreChannel currentStoreChannel()
{
    const auto name = QString(HOKM_STORE_CHANNEL).trimmed();
    // An empty name means direct, while an unknown one ends up as cafeBazaar in
    // parseStoreChannel().
    return name.isEmpty() ? StoreChannel::direct : parseStoreChannel(name);
}

QString AppBuildInfo::storeChannel()
{
    return channelKeys.nameOf(currentStoreChannel());
}

QString AppBuildInfo::fallbackStoreUrl(const QString& channelName)
{
    // Going through the enum brings aliases to one key: "web" finds the page stored under
    // "direct".
    return ExternalLinks::configured()["storePages"][channelKeys.nameOf(parseStoreChannel(channelName))]
        .raw()
        .toString();
}
