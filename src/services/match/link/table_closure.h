// Why a table closed before its match was played to the end, read once from the server's words for it.
#pragma once

#include <QString>

enum class TableClosure {
    hostLeft,
    playerLeft,
    // Cancelled without a reason that the client knows better.
    closed,
    // The server no longer has the match.
    gone,
    other,
};

// Empty words, and "unavailable", are a match that is gone.
TableClosure tableClosureOf(const QString& serverReason);
