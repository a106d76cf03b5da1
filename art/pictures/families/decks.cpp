// The four decks of 52 faces and a back.

#include "families/families.h"
#include "motifs/playing_card.h"

void addDecks(Gallery& gallery)
{
    // Read with rank - 1, so Ace must be 1 and King 13.
    constexpr std::array rankNames{"ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
    for (const Deck& deck : decks) {
        const auto add = [&](const QString& name, const Gallery::Painter& painter) {
            gallery.add(QString("playing_cards/%1/%2.png").arg(deck.folder, name), cardSize, 1,
                        [painter](Canvas& c) { c.at(c.bounds().center(), [&] { painter(c); }); });
        };
        // These painters hold a reference to the deck, so decks must outlive them; rank and suit
        // are copied, as the loops change them.
        add("back_card", [&deck](Canvas& c) { drawCardBack(c, deck.back); });
        for (const Suit suit : allSuits)
            for (int rank = Ace; rank <= King; ++rank)
                add(QString("%1_of_%2s").arg(rankNames[rank - 1], nameOf(suit)),
                    [&deck, rank, suit](Canvas& c) { drawCardFace(c, deck, rank, suit); });
    }
}
