// Where this build is distributed.
#pragma once

#include <QString>

enum class StoreChannel { cafeBazaar, myket, googlePlay, direct, appStore, sibapp };

// Knows the usual spellings of each; anything else is cafeBazaar.
StoreChannel parseStoreChannel(QString name);
// `direct`, unless the build names another.
StoreChannel currentStoreChannel();

namespace AppBuildInfo {

// The current channel, as the server names it.
QString storeChannel();

QString fallbackStoreUrl(const QString& channelName);

} // namespace AppBuildInfo
