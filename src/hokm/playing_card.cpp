/*
 * Converts cards between the server's numbers and words, the enums and the texts for display. The
 * name tables are indexed by enum value, so their order must follow the enums.
 */
#include "hokm/playing_card.h"

#include "core/data/json.h"

namespace {

constexpr int lowestServerRank = 2;
constexpr int highestServerRank = 14;

constexpr auto suitSymbols = enumNames<CardSuit>("♣", "♦", "♥", "♠");
constexpr auto rankLabels = enumNames<CardRank>("2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A");
constexpr auto rankWords =
    enumNames<CardRank>("2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king", "ace");

} // namespace

QString suitSymbol(CardSuit suit)
{
    return suitSymbols.nameOf(suit);
}

QString shortLabel(CardRank rank)
{
    return rankLabels.nameOf(rank);
}

CardSuit suitFromServer(const QString& word)
{
    return suitNames.parse(word).value_or(CardSuit::hearts);
}

PlayingCard PlayingCard::fromJson(const Json& json)
{
    const Json card = json.required<QJsonObject>();
    // A missing rank counts as 2 and one out of range moves to the nearest end, so the cast below
    // yields a real rank: 11 becomes index 9, the jack, and 20 becomes the ace. toJson() adds the
    // 2 back.
    const int rank = std::clamp(card["rank"].valueOr(lowestServerRank), lowestServerRank, highestServerRank);
    return {suitFromServer(card["suit"].text()), static_cast<CardRank>(rank - lowestServerRank)};
}

QJsonObject PlayingCard::toJson() const
{
    return {{"suit", suitNames.nameOf(suit)}, {"rank", static_cast<int>(rank) + lowestServerRank}};
}

QString PlayingCard::id() const
{
    return rankWords.nameOf(rank) + "_of_" + suitNames.nameOf(suit);
}

QString PlayingCard::toString() const
{
    return shortLabel(rank) + suitSymbol(suit);
}
