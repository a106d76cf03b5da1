/*
 * Hands URLs to the desktop's own handler, passes its success flag back unchanged, and provides
 * this as the UrlOpener channel.
 */
#include "core/platform/url_opener.h"
#include "hostview/registrar.h"

#include <QDesktopServices>

namespace {

class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

void hostview_url_opener_register(HostviewRegistrar* registrar)
{
    registrar->channels.provide<UrlOpener>([] { return std::make_unique<DesktopUrlOpener>(); });
}
