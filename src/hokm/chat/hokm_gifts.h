// The gifts that players send each other at the table.
#pragma once

#include "hokm/hokm_seat.h"

#include <span>

struct HokmGift {
    QString id;
    QString emoji;
    // In coins. VIP players send gifts free.
    int price = 0;
};

// Another player's gift, on its way between two seats.
struct HokmGiftEvent {
    HokmSeat from = HokmSeat::you;
    HokmSeat to = HokmSeat::you;
    QString giftId;

    bool operator==(const HokmGiftEvent&) const = default;
};

namespace HokmGiftsData {

std::span<const HokmGift> all();
// Null for an unknown id.
const HokmGift* byId(const QString& id);

} // namespace HokmGiftsData
