// The order in which the client starts.
#pragma once

#include "core/async/task.h"

namespace AppBootstrap {

// Runs the local start-up after the first frame, and then brings the client online.
void start();

// Pending from start() until the local start-up has ended, and done before start(); it fails when the start-up does.
Task<> localReady();

} // namespace AppBootstrap
