/*
 * Turns card and deck ids into picture paths, and card ids into a short label and a colour. A card
 * id is split at its underscores, with the rank first and the suit last. The selected deck is
 * followed for QML, but the static helpers use only the ids they are passed.
 */
#include "widgets/cards/card_art.h"

#include "hokm/playing_card.h"
#include "services/shop/card_deck_catalog.h"
#include "services/shop/selected_card_deck_service.h"
#include "widgets/theme/app_assets.h"

namespace {

CardDeckOption deckOf(const QString& id)
{
    return CardDeckCatalog::byId(id).value_or(CardDeckCatalog::standard());
}

CardSuit suitOf(const QString& cardId)
{
    return suitFromServer(cardId.section('_', -1));
}

} // namespace

CardArt::CardArt()
{
    follow(SelectedCardDeckService::selectedDeckId());
}

QString CardArt::selectedDeckId() const
{
    return SelectedCardDeckService::selectedDeckId().value();
}

QString CardArt::face(const QString& cardId, const QString& deckId)
{
    return QString("assets/images/playing_cards/%1/%2.png").arg(deckOf(deckId).assetFolder, cardId);
}

QString CardArt::back(const QString& deckId, const QString& tableAsset)
{
    // Only the standard id itself takes the table's back. An unknown id gets the standard deck's
    // own backAsset().
    return deckId == CardDeckCatalog::standardId ? AppAssets::tableBackCardForTable(tableAsset.trimmed())
                                                 : deckOf(deckId).backAsset();
}

QString CardArt::label(const QString& cardId)
{
    const auto rank = cardId.section('_', 0, 0);
    // toInt() gives 0 for a word, so "10" stays whole while "king" becomes "K".
    return (rank.toInt() > 0 ? rank : rank.left(1).toUpper()) + suitSymbol(suitOf(cardId));
}

bool CardArt::isRed(const QString& cardId)
{
    return suitOf(cardId) == CardSuit::hearts || suitOf(cardId) == CardSuit::diamonds;
}
