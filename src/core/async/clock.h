// The one source of time. Everything that waits or asks for "now" goes through it, so tests can run on virtual time.
#pragma once

#include "core/async/subscription.h"

#include <QDateTime>

#include <chrono>
#include <functional>
#include <map>

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

class Clock {
public:
    using Callback = std::function<void()>;

    // Wall-clock time, in UTC.
    static QDateTime now();
    // Steady time since the clock started.
    static Milliseconds elapsed();

    // Runs the callback once after the delay. Callbacks that are due together run in the order they were given.
    static Subscription schedule(Milliseconds delay, Callback callback);
    // Runs the callback on a later turn of the event loop.
    static void post(Callback callback);

    // Replaces the system clock. Call it before anything is scheduled; `clock` must live as long as the process.
    static void install(Clock& clock);

    virtual ~Clock() = default;

protected:
    std::optional<Milliseconds> nextDue();
    // Runs what is due now, but not what those callbacks schedule in turn.
    void runDue();

private:
    struct Entry {
        std::weak_ptr<Callback> callback;
        std::shared_ptr<Callback> keepAlive;
    };

    static Clock& current();
    void enqueue(Milliseconds delay, Entry entry);

    virtual QDateTime wallTime() const = 0;
    virtual Milliseconds steadyTime() const = 0;
    virtual void onNextDueChanged() {}

    std::map<std::pair<Milliseconds, quint64>, Entry> m_queue;
    quint64 m_sequence = 0;
};

inline Milliseconds timeBetween(const QDateTime& from, const QDateTime& to)
{
    return Milliseconds(from.msecsTo(to));
}
