// The player's own fan, and what the pointer does with it: a click selects a card, and a drag to the middle plays it.
#pragma once

#include "core/async/event.h"
#include "features/table/cards/card_layer.h"

#include <QtQml/qqmlregistration.h>

struct TableScene;
class TableMotions;

class PlayerHand : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the board")
    Q_PROPERTY(QAbstractItemModel* cards READ cards CONSTANT)
    // The card under the pointer while it is dragged.
    Q_PROPERTY(QAbstractItemModel* dragged READ dragged CONSTANT)
    Q_PROPERTY(bool canSelect READ canSelect NOTIFY changed)
    Q_PROPERTY(bool canPlaySelected READ canPlaySelected NOTIFY changed)

public:
    PlayerHand(const TableScene& scene, const TableMotions& motions);

    QAbstractItemModel* cards() { return m_cards.model(); }
    QAbstractItemModel* dragged() { return m_dragged.model(); }
    bool canSelect() const;
    // The fan and the card in the pointer's grip, as they are shown.
    CardSprites shownCards() const { return m_cards.shown() + m_dragged.shown(); }
    bool canPlaySelected() const { return selectedPlayableCard().has_value(); }

    void refresh();

    // Points are on the board.
    Q_INVOKABLE bool isOver(QPointF point) const { return cardAt(point).has_value(); }
    // False when there is no card to press.
    Q_INVOKABLE bool press(QPointF point);
    Q_INVOKABLE void move(QPointF point);
    Q_INVOKABLE void release(QPointF point);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void playSelected();

    const Event<std::optional<QString>>& selected() const { return m_selected; }
    // With the centre of the card, if it was dragged.
    const Event<PlayingCard, std::optional<QPointF>>& played() const { return m_played; }

Q_SIGNALS:
    void changed();

private:
    struct Grip {
        PlayingCard card;
        QPointF pressedAt;
        QPointF pointer;
        bool canDrag = false;
        bool isDragging = false;
    };

    bool canPlay(PlayingCard card) const;
    bool isSelected(PlayingCard card) const;
    std::optional<PlayingCard> selectedPlayableCard() const;
    std::optional<PlayingCard> cardAt(QPointF point) const;
    QPointF draggedCenter(QPointF pointer) const;
    CardSprite spriteOf(PlayingCard card, int index) const;
    void toggle(PlayingCard card);

    const TableScene& m_scene;
    const TableMotions& m_motions;
    Cards m_held;
    std::optional<Grip> m_grip;
    CardLayer m_cards;
    CardLayer m_dragged;
    Event<std::optional<QString>> m_selected;
    Event<PlayingCard, std::optional<QPointF>> m_played;
};
