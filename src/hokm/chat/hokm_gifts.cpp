/*
 * Keeps the fixed table of gifts with their prices, and finds a gift by its id.
 */
#include "hokm/chat/hokm_gifts.h"

std::span<const HokmGift> HokmGiftsData::all()
{
    // Built on the first call and kept until the program ends, so the spans and pointers handed
    // out stay valid.
    static const std::vector<HokmGift> gifts{
        {"diamond", "💎", 1500},
        {"rose", "🌹", 1250},
        {"spade", "\u2660\uFE0F", 1500},
        {"heart", "\u2665\uFE0F", 1500},
        {"tasbih", "📿", 950},
        {"cheers", "🍻", 900},
        {"crown", "👑", 1500},
        {"teddy", "🧸", 750},
        {"dice", "🎲", 1350},
        {"watch", "\u231A\uFE0F", 1250},
        {"nazar", "🧿", 550},
        {"gold_medal", "🥇", 1500},
        {"silver_medal", "🥈", 800},
        {"jug", "🏺", 300},
        {"joker", "🃏", 1500},
        {"mask", "🎭", 900},
        {"apple", "🍏", 200},
        {"butterfly", "🦋", 500},
        {"sunglasses", "\U0001F576", 400},
        {"hat", "🎩", 1300},
        {"bouquet", "💐", 250},
        {"eagle", "🦅", 1250},
    };
    return gifts;
}

const HokmGift* HokmGiftsData::byId(const QString& id)
{
    // Every call to all() views the same vector, so the iterator can be compared with a later
    // end().
    const auto found = std::ranges::find(all(), id, &HokmGift::id);
    return found == all().end() ? nullptr : &*found;
}
