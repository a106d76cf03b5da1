// The four suits.
#pragma once

#include "draw/shapes.h"

#include <array>

// The order matters: nameOf and pip use the value as an index into tables of four entries.
enum class Suit { Spade, Heart, Club, Diamond };

constexpr std::array allSuits{Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};

constexpr bool isRed(Suit suit)
{
    return suit == Suit::Heart || suit == Suit::Diamond;
}

QString nameOf(Suit suit);
Shape pip(Suit suit, QPointF centre, double height);
