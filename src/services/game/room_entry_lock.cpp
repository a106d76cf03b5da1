/*
 * Holds a process-wide observable flag for as long as an entry runs, and turns away a second one
 * meanwhile.
 */
#include "services/game/room_entry_lock.h"

#include "core/process_wide.h"

namespace RoomEntryLock {
namespace {

struct State {
    Observable<bool> running{false};
};

Observable<bool>& runningHeld()
{
    return processWide<State>().running;
}

// Lets go however the entry ends: done, failed or cancelled.
struct Held {
    Held() { runningHeld().set(true); }
    ~Held() { runningHeld().set(false); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

} // namespace

Task<> run(std::function<Task<>()> enter)
{
    if (isRunning())
        co_return;
    // Nothing is awaited between the check and this line, so a second call on the same thread
    // cannot slip in.
    const Held held;
    co_await enter();
}

bool isRunning()
{
    return runningHeld().value();
}

const Observable<bool>& running()
{
    return runningHeld();
}

} // namespace RoomEntryLock
