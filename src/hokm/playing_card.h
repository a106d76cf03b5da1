// A card of the 52-card deck.
#pragma once

#include "core/data/enum_names.h"

#include <QList>

class Json;
class QJsonObject;

enum class CardSuit { clubs, diamonds, hearts, spades };
enum class CardRank { two, three, four, five, six, seven, eight, nine, ten, jack, queen, king, ace };

inline constexpr std::array allSuits{CardSuit::clubs, CardSuit::diamonds, CardSuit::hearts, CardSuit::spades};
inline constexpr auto suitNames = enumNames<CardSuit>("clubs", "diamonds", "hearts", "spades");
inline constexpr int fullDeckSize = 52;

// "♠"
QString suitSymbol(CardSuit suit);
// "10", "J"
QString shortLabel(CardRank rank);
// Any word that names no suit is read as hearts.
CardSuit suitFromServer(const QString& word);

struct PlayingCard {
    CardSuit suit = CardSuit::clubs;
    CardRank rank = CardRank::two;

    static PlayingCard fromJson(const Json& json);
    QJsonObject toJson() const;

    // "ace_of_spades"
    QString id() const;
    // "A♠"
    QString toString() const;

    auto operator<=>(const PlayingCard&) const = default;
};

using Cards = QList<PlayingCard>;

// What stands in a hand whose cards the player may not see.
inline Cards placeholderCards(qsizetype count)
{
    return Cards(count, PlayingCard{});
}
