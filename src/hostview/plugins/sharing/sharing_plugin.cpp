/*
 * Shares a text by placing it on the system clipboard, where it replaces the previous content, and
 * provides this as the Sharing channel.
 */
#include "core/platform/sharing.h"
#include "hostview/registrar.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class ClipboardSharing final : public Sharing {
public:
    void shareText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

} // namespace

void hostview_sharing_register(HostviewRegistrar* registrar)
{
    registrar->channels.provide<Sharing>([] { return std::make_unique<ClipboardSharing>(); });
}
