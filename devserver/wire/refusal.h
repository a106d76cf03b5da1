// A request that is turned down, thrown from wherever that becomes clear.
#pragma once

#include <QString>

namespace devserver {

struct Refusal {
    enum Code {
        invalidArgument = 3,
        notFound = 5,
        alreadyExists = 6,
        permissionDenied = 7,
        exhausted = 8,
        failedPrecondition = 9,
        unimplemented = 12,
        // What the server could not do for a fault of its own, such as a state file that cannot be written.
        internal = 13,
        unavailable = 14,
        unauthenticated = 16,
    };

    Code code;
    QString message;
};

inline void require(bool condition, Refusal::Code code, const char* message)
{
    if (!condition)
        throw Refusal{code, message};
}

} // namespace devserver
