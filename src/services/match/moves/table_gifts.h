// The gifts of one match: sending them, and showing each at its seat once it has flown there.
#pragma once

#include "core/async/task.h"
#include "hokm/chat/hokm_gifts.h"
#include "services/backend/server_refusal.h"
#include "services/match/link/match_channel.h"
#include "services/match/match_table.h"

class TableGifts : public Owner {
public:
    TableGifts(MatchTable& table, const MatchChannel& channel);

    void send(const QString& giftId, HokmSeat to) const;
    // By the player, in this match.
    int sentCount() const { return m_sentCount; }
    // Another player has sent one.
    const Event<HokmGiftEvent>& sentByOther() const { return m_sentByOther; }
    // The server refused the player's own.
    const Event<GiftRefusal>& refused() const { return m_refused; }

    // From the server
    void apply(const Json& message);
    void applyRefusal(GiftRefusal refusal);

private:
    void payForOwnGift();
    Task<> showOnArrival(HokmSeat seat, QString giftId);

    MatchTable& m_table;
    const MatchChannel& m_channel;
    int m_sentCount = 0;
    Event<HokmGiftEvent> m_sentByOther;
    Event<GiftRefusal> m_refused;
};
