// A callback on the clock, once or again and again. It stops when it is destroyed or started anew.
#pragma once

#include "core/async/clock.h"

class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start(Milliseconds delay, Clock::Callback callback);
    void startRepeating(Milliseconds period, Clock::Callback callback);
    void stop() { m_pending.cancel(); }
    bool isActive() const { return m_pending.isActive(); }

private:
    Subscription m_pending;
};
