// A pool of card items. A card that goes leaves its item hidden for the next one, so that play creates none.
#pragma once

#include "features/table/cards/card_sprite.h"
#include "widgets/model/list_model.h"

class CardLayer {
public:
    QAbstractItemModel* model() { return &m_items; }

    // A face keeps the item that shows it already, and a back the item with its `z`.
    void show(const CardSprites& cards);
    // The cards that it shows, without the hidden items kept for later.
    CardSprites shown() const;

private:
    ListModel<CardSprite> m_items;
};
