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
