#include "services/game/room_entry_lock.h"

#include "core/process_wide.h"

#include <QScopedValueRollback>

namespace RoomEntryLock {
namespace {

struct State {
    bool isRunning = false;
};

} // namespace

Task<> run(std::function<Task<>()> enter)
{
    auto& isRunning = processWide<State>().isRunning;
    if (isRunning)
        co_return;
    const QScopedValueRollback held(isRunning, true);
    co_await enter();
}

bool isRunning()
{
    return processWide<State>().isRunning;
}

} // namespace RoomEntryLock
