/*
 * Picks roads greedily in list order, so a short one can still fit after a longer one was passed
 * over.
 */
#include "driver/road_schedule.h"

QList<Road> scheduled(const QList<Road>& roads, std::chrono::seconds budget, const QStringList& named)
{
    QList<Road> chosen;
    auto left = budget;
    for (const auto& road : roads) {
        if (!named.isEmpty() ? !named.contains(road.name) : road.expected > left)
            continue;
        left -= road.expected;
        chosen.append(road);
    }
    return chosen;
}
