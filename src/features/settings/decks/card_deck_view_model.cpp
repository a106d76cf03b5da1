/*
 * Reads the list of decks once, then rebuilds the tiles from that list and m_selectedId whenever
 * the id changes, by the player's tap or through the watched service value.
 */
#include "features/settings/decks/card_deck_view_model.h"

#include "services/shop/selected_card_deck_service.h"
#include "services/shop/shop_navigation.h"

CardDeckViewModel::CardDeckViewModel()
    : ScreenViewModel({.view = "Settings/CardDeckDialog", .kind = ScreenOptions::Kind::dialog, .veil = 0.54})
    , m_selectedId(SelectedCardDeckService::selectedDeckId().value())
{
    for (const auto& deck : SelectedCardDeckService::selectableDecks())
        m_decks.push_back({.deckId = deck.id, .name = deck.name(), .back = deck.backAsset()});
    // A deck chosen elsewhere, in the shop say, moves the mark too.
    watch(SelectedCardDeckService::selectedDeckId(), [this](const QString& id) {
        m_selectedId = id;
        showTiles();
    });
    showTiles();
}

void CardDeckViewModel::choose(const QString& deckId)
{
    if (deckId == m_selectedId)
        return;
    // Set before the service is told, so that the watch, when it reports this id, finds the mark
    // already there.
    m_selectedId = deckId;
    showTiles();
    SelectedCardDeckService::setSelectedDeckId(deckId);
}

void CardDeckViewModel::openShop()
{
    close();
    ShopNavigation::open(ShopCategory::cards);
}

void CardDeckViewModel::showTiles()
{
    // A copy, so that no entry of m_decks is ever marked and an old mark cannot survive a rebuild.
    auto tiles = m_decks;
    for (auto& tile : tiles)
        tile.selected = tile.deckId == m_selectedId;
    m_tiles.replace(std::move(tiles));
}
