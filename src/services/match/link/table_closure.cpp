#include "services/match/link/table_closure.h"

TableClosure tableClosureOf(const QString& serverReason)
{
    using enum TableClosure;
    if (serverReason == "host_left")
        return hostLeft;
    if (serverReason == "player_left")
        return playerLeft;
    if (serverReason == "closed")
        return closed;
    return serverReason.isEmpty() || serverReason == "unavailable" ? gone : other;
}
