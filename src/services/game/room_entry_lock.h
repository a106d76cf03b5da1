// Lets only one entry into a game run at a time, so that a second click does nothing.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"

#include <functional>

namespace RoomEntryLock {

// Ends at once, without starting the entry, while another is running.
Task<> run(std::function<Task<>()> enter);
bool isRunning();
const Observable<bool>& running();

} // namespace RoomEntryLock
