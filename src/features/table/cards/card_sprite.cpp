/*
 * Finds a card's centre from its foot, using the scaled height, and returns a moved copy.
 */
#include "features/table/cards/card_sprite.h"

#include "hokm/layout/hokm_fan_layout.h"

CardSprite CardSprite::standingAt(QPointF bottom) const
{
    auto placed = *this;
    placed.center =
        HokmFanLayout::cardCenterFromBottomPivot(bottom, scale * HokmFanLayout::cardHeightFor(width), angle);
    return placed;
}
