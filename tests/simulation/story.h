// What happened in one simulated match, and what went wrong.
#pragma once

#include "core/async/clock.h"

#include <QStringList>

struct Story {
    QStringList lines;
    QStringList failures;
    int faults = 0;
    // How often every person at the table dropped at once.
    int tableDrops = 0;
    // How often the table at rest was compared with the server's view.
    int comparisons = 0;
    QString outcome = "unfinished";

    void tell(const QString& line)
    {
        lines << QString("%1  %2").arg(double(Clock::elapsed().count()) / 1000, 9, 'f', 3).arg(line);
    }

    void expect(bool holds, const QString& failure)
    {
        if (holds)
            return;
        tell("FAILED: " + failure);
        failures << failure;
    }
};
