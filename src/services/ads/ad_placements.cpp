/*
 * Looks up the video address of a placement in the configured links and resolves it against the
 * game server's base address.
 */
#include "services/ads/ad_placements.h"

#include "services/backend/backend_config.h"
#include "services/platform/external_links.h"

std::optional<QUrl> AdPlacements::videoFor(const QString& kind, const QString& levelId)
{
    const auto placements = ExternalLinks::configured()["adPlacements"];
    const auto ofLevel = placements[kind + '_' + levelId];
    // The level's entry wins by being present: an empty address there gives no video, not the
    // kind's.
    const auto address = (ofLevel.isAbsent() ? placements[kind] : ofLevel).raw().toString();
    if (address.isEmpty())
        return std::nullopt;
    return QUrl(BackendConfig::current().nakamaBaseUrl()).resolved(QUrl(address));
}
