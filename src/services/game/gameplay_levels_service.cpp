/*
 * Holds the offered levels in one process-wide observable. `syncFromServer` indexes the reply by
 * id and lays each record over the built-in level of that id, and `levelFor` reads the outcome.
 */
#include "services/game/gameplay_levels_service.h"

#include "core/process_wide.h"
#include "services/backend/rpc.h"

namespace GameplayLevelsService {
namespace {

struct State {
    Observable<QList<GameplayLevel>> levels;
};

std::map<QString, Json> recordsById(const Json& list)
{
    std::map<QString, Json> records;
    for (const auto& record : list.items()) {
        // A record without a text id is skipped; of two with the same id, the later one wins.
        if (const auto id = record["id"].ifType<QString>())
            records[*id] = record;
    }
    return records;
}

} // namespace

const Observable<QList<GameplayLevel>>& levels()
{
    return processWide<State>().levels;
}

GameplayLevel levelFor(GameplayLevelId id)
{
    const auto& offered = levels().value();
    const auto found = std::ranges::find(offered, id, &GameplayLevel::id);
    return found == offered.end() ? GameplayLevel::builtIn(id) : *found;
}

Task<bool> syncFromServer()
{
    const auto reply = co_await Rpc::callVerified("gameplay_levels");
    const auto records = recordsById(reply.valueOr({})["levels"]);
    if (records.empty())
        co_return false;

    QList<GameplayLevel> offered;
    // Going through the client's own ids keeps the built-in order and drops ids that the client
    // does not know.
    for (const auto id : allGameplayLevelIds) {
        if (const auto record = records.find(gameplayLevelNames.nameOf(id)); record != records.end())
            offered << GameplayLevel::builtIn(id).mergedWith(record->second);
    }
    processWide<State>().levels.set(std::move(offered));
    co_return true;
}

} // namespace GameplayLevelsService
