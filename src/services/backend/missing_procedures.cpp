/*
 * Remembers, by procedure id, the errors with which the server refused procedures as missing, so
 * that refusalFor can hand the same error back. note fills the map from the replies of calls, and
 * the gate follows the outcome of player_sync alone.
 */
#include "services/backend/missing_procedures.h"

#include "core/logging/app_logger.h"
#include "core/process_wide.h"

namespace MissingProcedures {
namespace {

// Without the player's state there is nothing to show; every other procedure only fails its own feature.
const QString essential = "player_sync";

struct State {
    std::map<QString, ServerError> refusals;
    Observable<bool> gameMissing;
};

State& state()
{
    return processWide<State>();
}

} // namespace

std::optional<ServerError> refusalFor(const QString& id)
{
    const auto refusal = state().refusals.find(id);
    return refusal == state().refusals.end() ? std::nullopt : std::optional(refusal->second);
}

// A failure of another kind changes nothing. A success of player_sync lifts the gate, but it takes
// no stored refusal out of the map; forget does that.
void note(const QString& id, const RpcResult& reply)
{
    if (reply && id == essential)
        state().gameMissing.set(false);
    if (reply || !reply.error().isMissingProcedure())
        return;
    if (state().refusals.emplace(id, reply.error()).second)
        AppLogger::error("the server has no such procedure", {.rpc = id, .component = "Rpc"}, reply.error().logText());
    if (id == essential)
        state().gameMissing.set(true);
}

const Observable<bool>& gameMissing()
{
    return state().gameMissing;
}

void forget()
{
    state().refusals.clear();
}

} // namespace MissingProcedures
