// What a match has brought one person.
#pragma once

#include "devserver/game/game.h"
#include "devserver/tables/table_rules.h"

namespace devserver {

class Server;
struct Account;

struct Settlement {
    QString matchId;
    TableRules rules;
    bool won = false;
    // Played to its end, not left before it was decided.
    bool playedOut = false;
    Tally tally;
    // The entry fee is gone whatever the result.
    qint64 payoutCoins = 0;
    qint64 cupDelta = 0;
    qint64 xp = 0;

    static Settlement of(const QString& matchId, const TableRules& rules, bool won, const Tally& tally);

    // As the player is shown it: the payout of a win, the fee of a loss.
    qint64 coinDelta() const { return won ? payoutCoins : -rules.entryCoins; }
    // Takes the stake, pays the rewards and tells the families of procedures.
    void pay(Server& server, Account& account);
};

} // namespace devserver
