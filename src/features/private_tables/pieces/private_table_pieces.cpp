/*
 * Fits a bevelled outline into a panel and lists hand counts. The two QML calls each return one
 * half of the same calculation, so they agree only when given the same arguments.
 */
#include "features/private_tables/pieces/private_table_pieces.h"

#include <algorithm>

BevelBorder exclusiveBevelBorder(double width, double height, double bevel, double inset)
{
    const double shorter = std::min(width, height);
    // For 100 by 40 with bevel 12 and inset 4, the inset stays 4 and the bevel becomes 8. An inset
    // of 30 is cut to 18, which leaves a box 4 wide and no bevel. The inner std::max keeps the
    // upper bound from falling below 0 on tiny panels, as std::clamp requires.
    const double keptInset = std::clamp(inset, 0.0, std::max(0.0, shorter / 2 - 2));
    const double boxShorter = shorter - 2 * keptInset;
    return {keptInset, std::clamp(bevel - keptInset, 0.0, std::max(0.0, boxShorter / 2))};
}

double PrivateTablePieces::borderInset(double width, double height, double bevel, double inset)
{
    return exclusiveBevelBorder(width, height, bevel, inset).inset;
}

double PrivateTablePieces::borderBevel(double width, double height, double bevel, double inset)
{
    return exclusiveBevelBorder(width, height, bevel, inset).bevel;
}

QVariantList PrivateTablePieces::handCounts(int maxPlayers)
{
    if (maxPlayers == 3)
        return {3, 5};
    return {3, 5, 7};
}
