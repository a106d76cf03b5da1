#include "driver/wall_clock.h"

#include <QTime>

#include <cstdio>
#include <ctime>
#include <thread>

Micros wallNow()
{
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    return std::chrono::seconds(time.tv_sec) + Micros(time.tv_nsec / 1'000);
}

void pause(std::chrono::milliseconds span)
{
    std::this_thread::sleep_for(span);
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
               const std::function<void()>& between)
{
    const Deadline deadline(limit);
    while (!condition()) {
        if (deadline.passed())
            return false;
        if (between)
            between();
        pause(100ms);
    }
    return true;
}

void say(const QString& line)
{
    std::printf("%s %s\n", qPrintable(QTime::currentTime().toString("HH:mm:ss")), qPrintable(line));
    std::fflush(stdout);
}
