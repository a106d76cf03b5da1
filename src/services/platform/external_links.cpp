#include "services/platform/external_links.h"

#include "core/data/assets.h"
#include "core/platform/url_opener.h"
#include "services/toast/snack_bar.h"

namespace {

// Addresses also come from the server, and other schemes can start programs or open local files.
bool isSafeToOpen(const QUrl& url)
{
    if (!url.isValid())
        return false;
    if (url.scheme() == "http" || url.scheme() == "https")
        return !url.host().isEmpty();
    return ExternalLinks::configured()["storeSchemes"].raw().toArray().contains(url.scheme());
}

} // namespace

const Json& ExternalLinks::configured()
{
    static const auto links = Assets::readJson("config/links.json").value_or(Json());
    return links;
}

bool openExternalUrl(const QString& address)
{
    const QUrl url(address);
    auto* opener = Platform::find<UrlOpener>();
    if (opener && isSafeToOpen(url) && opener->open(url))
        return true;
    SnackBar::show(address);
    return false;
}
