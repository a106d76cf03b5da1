// A whole load run: the players' accounts made at the pace the server allows, then every player playing for the run's
// length, then all of them dropping their sockets together, and whether the server still answers after that; and
// throughout, whether it answers at all.
#pragma once

#include "core/async/clock.h"
#include "core/async/task.h"

#include <QString>

struct LoadOptions {
    // Of a running server; unused when `serverBinary` names one to start.
    quint16 port = 0;
    QString serverBinary;
    QByteArray clientKey;
    int players = 200;
    Milliseconds length = 120s;
};

// Prints its figures as it goes. Fails when the server cannot be reached or stops answering at any moment, on any error
// but the refusals that the pace of new accounts calls for, and when the players make no progress: no match ended, or,
// in a run too short for that, no move made.
Task<bool> runLoad(LoadOptions options);
