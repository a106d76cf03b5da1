/*
 * Holds the fixed list of card decks and finds them by id. The standard deck and the path of a
 * deck's back picture are derived from that same list, so adding a deck means adding one row.
 */
#include "services/shop/card_deck_catalog.h"

QString CardDeckOption::backAsset() const
{
    return "assets/images/playing_cards/" + assetFolder + "/back_card.png";
}

std::span<const CardDeckOption> CardDeckCatalog::all()
{
    // Static, because the span that is handed out only points at these rows.
    static const CardDeckOption decks[]{
        {"card-deck-lapis", {.fa = "لاجورد", .en = "Lapis", .ar = "لازورد", .tr = "Lacivert"}, "lapis"},
        {"card-deck-crimson", {.fa = "یاقوت", .en = "Crimson", .ar = "قرمزي", .tr = "Kızıl"}, "crimson"},
        {"card-deck-midnight",
         {.fa = "نیمه‌شب", .en = "Midnight", .ar = "منتصف الليل", .tr = "Gece Yarısı"},
         "midnight"},
        {standardId, {.fa = "استاندارد", .en = "Standard", .ar = "قياسي", .tr = "Standart"}, "standard"},
    };
    return decks;
}

CardDeckOption CardDeckCatalog::standard()
{
    // Relies on the standard deck being the last row; a deck added after it would be taken for the
    // standard one.
    return all().back();
}

std::optional<CardDeckOption> CardDeckCatalog::byId(const QString& id)
{
    const auto decks = all();
    const auto found = std::ranges::find(decks, id, &CardDeckOption::id);
    return found == decks.end() ? std::nullopt : std::optional(*found);
}
