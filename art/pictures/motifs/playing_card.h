// The faces and backs of playing cards, painted round the origin.
#pragma once

#include "motifs/ornament.h"
#include "motifs/suits.h"

constexpr QSizeF cardSize{312, 444};

enum Rank { Ace = 1, Jack = 11, Queen, King };

struct CardBack {
    QColor ground;
    QColor accent;
    Lattice lattice;
    QColor margin = Hue::ivory;
};

struct Deck {
    const char* folder;
    QColor paper;
    QColor blackSuits;
    QColor redSuits;
    /// A coloured edge, on a patterned paper; the standard deck has neither.
    std::optional<QColor> edge;
    /// The court's robes, by suit.
    std::array<QColor, 4> robes;
    std::array<QColor, 4> accents;
    CardBack back;
};

extern const std::array<Deck, 4> decks;

void drawCardFace(Canvas& c, const Deck& deck, int rank, Suit suit);
void drawCardBack(Canvas& c, const CardBack& back);
/// The aces of the given suits, spread like a hand, each `height` high.
void drawCardFan(Canvas& c, QPointF centre, double height, std::initializer_list<Suit> suits);
