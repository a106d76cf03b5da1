// Stands in for an advertisement network: the video of each placement is an address in config/links.json.
#pragma once

#include <QUrl>

#include <optional>

namespace AdPlacements {

// A level may have a placement of its own. An address without a host is on the game server.
std::optional<QUrl> videoFor(const QString& kind, const QString& levelId);

} // namespace AdPlacements
