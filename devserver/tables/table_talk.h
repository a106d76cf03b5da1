// What passes between the seats besides cards: quick messages, emojis, their paid unlocks, and gifts.
#pragma once

#include "core/data/json.h"
#include "devserver/tables/room.h"
#include "devserver/tables/seat_budgets.h"

namespace devserver {

class TableTalk {
public:
    explicit TableTalk(const Room& room);

    void chat(int seat, const Json& message);
    void sendGift(int seat, const Json& message);
    // For a client that has lost its memory of them.
    void remindOfUnlocks(int seat) const;

private:
    struct Allowance {
        bool emoji = false;
        bool premiumMessages = false;
        int giftsSent = 0;
    };

    void unlock(int seat, bool& unlocked, qint64 price);
    void relay(int seat, const QString& kind, const QString& idKey, const QString& id, bool isAllowed) const;

    const Room& m_room;
    std::vector<Allowance> m_allowances;
    Buckets<int> m_messages{SeatBudgets::chatMessages};
};

// The reply to gift_quota.
QJsonObject giftQuotaOf(const Account& account);

} // namespace devserver
