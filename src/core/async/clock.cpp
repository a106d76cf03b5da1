/*
 * Queues callbacks by due time and runs them on the installed clock, or on a system clock if there
 * is none. When a new entry becomes the earliest, onNextDueChanged() lets the system clock rearm
 * its single timer, whose timeout runs what is due and arms the next wait.
 */
#include "core/async/clock.h"

#include "core/logging/uncaught.h"
#include "core/process_wide.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

class SystemClock final : public Clock {
public:
    SystemClock()
    {
        m_sinceStart.start();
        m_wakeUp.setSingleShot(true);
        m_wakeUp.setTimerType(Qt::PreciseTimer);
        m_wakeUp.callOnTimeout([this] {
            runDue();
            onNextDueChanged();
        });
    }

private:
    QDateTime wallTime() const override { return QDateTime::currentDateTimeUtc(); }
    Milliseconds steadyTime() const override { return Milliseconds(m_sinceStart.elapsed()); }

    void onNextDueChanged() override
    {
        // QTimer counts in 32 bits; a longer wait is taken in stages.
        constexpr Milliseconds longestWait = 24h;
        // An overdue entry gives a wait of 0ms. One due in 60 hours takes waits of 24, 24 and 12
        // hours, the first two waking with nothing to run for it.
        if (const auto due = nextDue())
            m_wakeUp.start(std::clamp(*due - steadyTime(), 0ms, longestWait));
    }

    QElapsedTimer m_sinceStart;
    QTimer m_wakeUp;
};

Clock* installed = nullptr;

} // namespace

QDateTime Clock::now()
{
    return current().wallTime();
}

Milliseconds Clock::elapsed()
{
    return current().steadyTime();
}

Subscription Clock::schedule(Milliseconds delay, Callback callback)
{
    auto held = std::make_shared<Callback>(std::move(callback));
    current().enqueue(delay, {.callback = held});
    return Subscription(std::move(held));
}

void Clock::post(Callback callback)
{
    const auto held = std::make_shared<Callback>(std::move(callback));
    // No subscription is returned, so the entry itself must keep the callback alive.
    current().enqueue(0ms, {.callback = held, .keepAlive = held});
}

void Clock::install(Clock& clock)
{
    installed = &clock;
}

Clock& Clock::current()
{
    return installed ? *installed : processWide<SystemClock>();
}

void Clock::enqueue(Milliseconds delay, Entry entry)
{
    // A negative delay counts as zero. The sequence number makes each key unique and keeps equal
    // due times in the order they were given.
    const auto position =
        m_queue.emplace(std::pair(steadyTime() + std::max(delay, 0ms), m_sequence++), std::move(entry));
    if (position.first == m_queue.begin())
        onNextDueChanged();
}

std::optional<Milliseconds> Clock::nextDue()
{
    // Cancelled entries are dropped only once they reach the front.
    while (!m_queue.empty() && m_queue.begin()->second.callback.expired())
        m_queue.erase(m_queue.begin());
    return m_queue.empty() ? std::nullopt : std::optional(m_queue.begin()->first.first);
}

void Clock::runDue()
{
    // Fixed before the loop: at 500ms with m_sequence 7, entry (500, 6) runs, but what it posts
    // gets at least (500, 7) and waits for the next run.
    const std::pair limit(steadyTime(), m_sequence);
    while (!m_queue.empty() && m_queue.begin()->first < limit) {
        // Taken out before it runs, so the callback may change the queue freely.
        const auto node = m_queue.extract(m_queue.begin());
        if (const auto callback = node.mapped().callback.lock())
            runGuarded(*callback);
    }
}
