// Every card deck that the client has pictures of.
#pragma once

#include "core/text/localized_text.h"

#include <span>

struct CardDeckOption {
    QString id;
    LocalizedText name;
    // Below assets/images/playing_cards.
    QString assetFolder;

    QString backAsset() const;
};

namespace CardDeckCatalog {

inline constexpr auto standardId = "card-deck-standard";

// The standard deck comes last, so that the decks a player has bought lead the choice.
std::span<const CardDeckOption> all();
CardDeckOption standard();
std::optional<CardDeckOption> byId(const QString& id);

} // namespace CardDeckCatalog
