/*
 * Builds and filters plain lists of cards, and reads a card from JSON, refusing one that does not
 * exist.
 */
#include "devserver/game/cards.h"

namespace devserver {

std::optional<Card> Card::fromJson(const Json& json)
{
    // A missing or mistyped rank becomes 0, which is below lowestRank, so it is refused with the
    // ranks out of range.
    const auto suit = suitNames.parse(json["suit"].ifType<QString>().value_or(""));
    const int rank = json["rank"].ifType<int>().value_or(0);
    if (!suit || rank < lowestRank || rank > aceRank)
        return std::nullopt;
    return Card{*suit, rank};
}

Cards fullDeck()
{
    Cards deck;
    for (const auto suit : allSuits) {
        for (int rank = lowestRank; rank <= aceRank; ++rank)
            deck.push_back({suit, rank});
    }
    return deck;
}

bool holds(const Cards& cards, Card card)
{
    return std::ranges::find(cards, card) != cards.end();
}

Cards ofSuit(Cards cards, Suit suit)
{
    std::erase_if(cards, [suit](Card card) { return card.suit != suit; });
    return cards;
}

} // namespace devserver
