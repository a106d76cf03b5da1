// Whether the player can see the client.
#pragma once

#include "core/async/observable.h"
#include "core/process_wide.h"

enum class AppLifecycleState {
    resumed,
    inactive, // visible, without the keyboard focus
    paused, // hidden or minimised
};

// Set from the main window.
inline Observable<AppLifecycleState>& appLifecycle()
{
    return processWide<Observable<AppLifecycleState>>();
}
