// The hakem's two moves: naming the trump, which is sent again and again until the server moves on, and slamming.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"
#include "services/match/link/match_channel.h"
#include "services/match/match_table.h"

class TrumpChoice : public Owner {
public:
    TrumpChoice(const MatchTable& table, const MatchChannel& channel);

    bool isOpen() const;
    void choose(CardSuit suit);
    const Observable<std::optional<CardSuit>>& chosen() const { return m_chosen; }
    void slamTable() const;

private:
    Task<> deliver();

    const MatchTable& m_table;
    const MatchChannel& m_channel;
    // Set for exactly as long as a delivery runs.
    Observable<std::optional<CardSuit>> m_chosen;
};
