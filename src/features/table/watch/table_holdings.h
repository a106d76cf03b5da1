// What the presented state of a table holds, place by place, and what a frame drew of it: the two sides of the check
// that the table draws what the state holds and nothing else. Points are on the board.
#pragma once

#include "hokm/hokm_seat.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

class QObject;

// A number shown on the table, as the tricks on a pile or the hands a side has won.
struct TableCount {
    QPointF center;
    int count = 0;
    const QObject* item = nullptr; // what drew it, on the drawn side
};

struct TableHoldings {
    struct Card {
        QString face;
        QPointF center;
    };
    struct Play {
        HokmSeat seat = HokmSeat::you;
        QString face;
    };

    // The player's own cards while the player may see them, where the fan puts each.
    QList<Card> hand;
    // The trick in play order, each card at its seat's place, but for a card still flying there; empty while the
    // trick is gathered.
    QList<Play> trick;
    // The place of each seat's card in the trick, where nothing else may lie.
    QList<std::pair<HokmSeat, QPointF>> trickPlaces;
    std::optional<Card> cutCard;
    // The faces of the cards in the air, as many times as they fly.
    QList<QString> inFlight;
    // How near to its place a card must lie to be at it: half the width of a card.
    double trickReach = 0;
    double handReach = 0;

    bool yourTurn = false;
    bool handWon = false;
    bool handLost = false;
    std::optional<HokmSeat> hakem;
    QList<TableCount> pileCounts;
    QList<TableCount> scores;
    // What each seat's bubble says (the emoji's picture, else the message), and the gift shown at each seat.
    QList<std::pair<HokmSeat, QString>> bubbles;
    QList<std::pair<HokmSeat, QString>> gifts;

    // The faces that a card is to draw: the hand that the player sees, the trick until it is gathered, and the card
    // set aside.
    QList<QString> faces() const;
};

struct TableSight {
    // Each card that the frame drew, in drawing order, the last on top.
    struct Card {
        // Empty for a card that shows no face.
        QString face;
        QPointF center;
        const QObject* item = nullptr;
        // A card's back, as of the deck, a pile or another player's hand, says nothing of which card it is.
        bool faceUp = true;
    };
    QList<Card> cards;
    // What of the table's marks the frame drew, and by which item; null for none.
    const QObject* yourTurn = nullptr;
    const QObject* handWon = nullptr;
    const QObject* handLost = nullptr;
    QList<std::pair<HokmSeat, const QObject*>> crowned;
    QList<TableCount> pileCounts;
    QList<TableCount> scores;
    struct Said {
        HokmSeat seat = HokmSeat::you;
        QString what;
        const QObject* item = nullptr;
    };
    QList<Said> bubbles;
    QList<Said> gifts;
};

QString seatName(HokmSeat seat);
