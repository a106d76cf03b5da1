/*
 * Fits a new set of cards onto the existing items, where an opacity of 0 marks an item as free.
 * Items left over stay hidden, so the pool never shrinks.
 */
#include "features/table/cards/card_layer.h"

void CardLayer::show(const CardSprites& cards)
{
    auto items = m_items.rows();
    for (auto& item : items)
        item.opacity = 0;

    CardSprites newcomers;
    for (const auto& card : cards) {
        const auto isSame = [&](const CardSprite& item) {
            return item.opacity == 0 && item.face == card.face && (card.face || item.z == card.z);
        };
        if (const auto same = std::ranges::find_if(items, isSame); same != items.end())
            *same = card;
        else
            newcomers << card;
    }
    // Placed last, so that no newcomer takes an item whose own card comes later in the list.
    for (const auto& card : newcomers) {
        if (const auto spare = std::ranges::find(items, 0.0, &CardSprite::opacity); spare != items.end())
            *spare = card;
        else
            items.push_back(card);
    }
    m_items.replace(std::move(items));
}

CardSprites CardLayer::shown() const
{
    CardSprites cards;
    for (const auto& item : m_items.rows()) {
        if (item.opacity > 0)
            cards << item;
    }
    return cards;
}
