// The dialog in which the player picks the deck of their own cards, among the standard deck and those subscribed to.
#pragma once

#include "widgets/model/list_model.h"
#include "widgets/model/screen_view_model.h"

struct DeckTile {
    Q_GADGET
    Q_PROPERTY(QString deckId MEMBER deckId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString back MEMBER back)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString deckId;
    QString name;
    QString back;
    bool selected = false;

    QString key() const { return deckId; }
    bool operator==(const DeckTile&) const = default;
};

class CardDeckViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the settings")
    Q_PROPERTY(QAbstractItemModel* decks READ decks CONSTANT)

public:
    CardDeckViewModel();

    QAbstractItemModel* decks() { return &m_tiles; }

    Q_INVOKABLE void choose(const QString& deckId);
    Q_INVOKABLE void openShop();

private:
    void showTiles();

    // Listed once: a deck whose subscription ends while the dialog is open stays until it closes.
    std::vector<DeckTile> m_decks;
    QString m_selectedId;
    ListModel<DeckTile> m_tiles{this};
};
