/*
 * Turns a suit into its name or its outline. Both tables are indexed by the enum's value, so their
 * order must follow the declaration of Suit.
 */
#include "motifs/suits.h"

QString nameOf(Suit suit)
{
    return std::array{"spade", "heart", "club", "diamond"}[int(suit)];
}

Shape pip(Suit suit, QPointF centre, double height)
{
    constexpr std::array halves{
        "M0-50C10-30 44-14 44 12C44 34 16 40 4 22C5 36 10 44 19 50H0",
        "M0-26C4-40 13-47 24-47C38-47 47-36 47-22C47 4 14 22 0 49",
        "M0-50C20-50 30-28 14-10C32-20 49-8 49 11C49 36 16 42 4 18C5 34 10 44 19 50H0",
        "M0-52Q17-23 40 0Q17 23 0 52",
    };
    return placed(symmetric(halves[int(suit)]), centre, height / 100);
}
