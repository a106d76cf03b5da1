// What stops a run outright: a display, server or program that cannot be had. A fault of what is watched is not one; it
// is recorded and the run goes on.
#pragma once

#include <QString>

#include <stdexcept>

class DriverError : public std::runtime_error {
public:
    explicit DriverError(const QString& what)
        : runtime_error(what.toStdString())
    {
    }
};

// What ends a road without a fault: a wait that the wall clock's bound ended while the program's own time was still
// below its limit, as the machine kept it queued for the rest. Whether the program would have been on time cannot be
// told, and the road cannot go on without what was awaited.
class CouldNotJudge : public std::runtime_error {
public:
    explicit CouldNotJudge(const QString& what)
        : runtime_error(what.toStdString())
    {
    }
};
