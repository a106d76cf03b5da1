// A whole load run: the players' accounts made at the pace the server allows, then every player playing for the run's
// length, then all of them dropping their sockets together, and whether the server still answers after that.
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

// Prints its figures as it goes. Fails when the server cannot be reached or stops answering.
Task<bool> runLoad(LoadOptions options);
