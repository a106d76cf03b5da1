/*
 * Steps the number down every 900 ms and emits done() about three seconds after construction: 3 x
 * 900 + 300 ms.
 */
#include "widgets/match/start_countdown.h"

#include "core/async/waiting.h"
#include "services/audio/one_shot_sounds.h"

namespace {

constexpr Milliseconds step = 900ms;
constexpr Milliseconds closingPause = 300ms;

} // namespace

StartCountdown::StartCountdown(QObject* parent)
    : ViewModel(parent)
{
    count();
}

int StartCountdown::stepDuration()
{
    return step.count();
}

Task<> StartCountdown::count()
{
    for (int number = m_number; number > 0; --number) {
        // The first pass finds 3 already there and signals nothing.
        update(m_number, number);
        TimerCountdownSoundService::play();
        co_await sleepFor(step);
    }
    co_await sleepFor(closingPause);
    Q_EMIT done();
}
