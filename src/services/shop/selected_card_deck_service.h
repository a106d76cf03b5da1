// The deck that the player's cards are drawn from. The choice stays on this device.
#pragma once

#include "services/shop/card_deck_catalog.h"

namespace SelectedCardDeckService {

const Observable<QString>& selectedDeckId();

// The standard deck always is; any other while its subscription runs.
bool isDeckSelectable(const QString& id);
std::vector<CardDeckOption> selectableDecks();

// Does nothing for a deck that is not selectable.
void setSelectedDeckId(const QString& id);
void resetForSignOut();

} // namespace SelectedCardDeckService
