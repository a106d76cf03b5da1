// The quick messages that the signed-in player sent last, kept on this device.
#pragma once

#include <QStringList>

namespace HokmRecentQuickMessages {

// Newest first. Premium messages are forgotten once the VIP period is over.
QStringList load();
void remember(const QString& id);
void watchVipExpiry();

// The first twelve different ids that name a message the player may send.
QStringList visibleIds(const QStringList& ids, bool premiumAllowed);

} // namespace HokmRecentQuickMessages
