// The cards, and their form on the wire.
#pragma once

#include "core/data/enum_names.h"
#include "core/data/json.h"

namespace devserver {

enum class Suit { clubs, diamonds, hearts, spades };

inline constexpr std::array allSuits{Suit::clubs, Suit::diamonds, Suit::hearts, Suit::spades};
// The names stand in the order of the enumerators.
inline constexpr auto suitNames = enumNames<Suit>("clubs", "diamonds", "hearts", "spades");
// Ranks run from 2 to 14 with the ace above the king, so comparing the numbers compares the cards
// of a suit.
constexpr int lowestRank = 2;
constexpr int aceRank = 14;

struct Card {
    Suit suit = Suit::clubs;
    int rank = lowestRank;

    bool operator==(const Card&) const = default;

    QJsonObject toJson() const { return {{"suit", suitNames.nameOf(suit)}, {"rank", rank}}; }
    static std::optional<Card> fromJson(const Json& json);
};

using Cards = std::vector<Card>;

Cards fullDeck();
bool holds(const Cards& cards, Card card);
// Takes its own copy to filter; the cards that remain keep their order.
Cards ofSuit(Cards cards, Suit suit);

} // namespace devserver
