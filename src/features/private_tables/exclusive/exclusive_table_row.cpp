/*
 * Builds the card's texts from the listing each time they are read. Figures go through the
 * thousands formatter, and the words come from ExclusiveTexts.
 */
#include "features/private_tables/exclusive/exclusive_table_row.h"

#include "core/text/formats.h"
#include "features/private_tables/exclusive/exclusive_texts.h"

QString ExclusiveTableRow::entryText() const
{
    return formatWithThousandsSeparator(listing.entryCoins);
}

QString ExclusiveTableRow::prizeText() const
{
    return formatWithThousandsSeparator(listing.prizeCoins);
}

QString ExclusiveTableRow::minLevelText() const
{
    return formatWithThousandsSeparator(listing.minLevel);
}

QString ExclusiveTableRow::handsText() const
{
    return formatWithThousandsSeparator(listing.handCount);
}

QString ExclusiveTableRow::hittingText() const
{
    return listing.allowsHitting ? ExclusiveTexts::hittingAllowed() : ExclusiveTexts::hittingNotAllowed();
}

QString ExclusiveTableRow::seatsText() const
{
    // The number of free spots is passed unformatted, as the plural form depends on it. A table
    // with 4 of 4 seats taken gets the seatsTaken text instead.
    if (!full())
        return ExclusiveTexts::spotsLeft(listing.remainingSpots());
    return ExclusiveTexts::seatsTaken(formatWithThousandsSeparator(listing.humansFound),
                                      formatWithThousandsSeparator(listing.maxPlayers));
}
