// Where the table lies in the window, and how large its cards are. Every point and rectangle is on the board.
#pragma once

#include "hokm/hokm_seat.h"

#include <QRectF>
#include <QtQml/qqmlregistration.h>

struct HokmStadiumTableLayout {
    QRectF image;
    QRectF felt;
    QPointF center;

    static HokmStadiumTableLayout fromBoardHorizontal(QRectF tableArea);

    QPointF ourHandBadgeCenter() const;
    QPointF theirHandBadgeCenter() const;

    bool operator==(const HokmStadiumTableLayout&) const = default;
};

namespace HokmPlayLayout {

double tablePlayCardWidth(double tableWidth);
double tableTrickCardWidth(double tableWidth);
double feltPileCardWidth(double feltHeight);
QPointF tableTrickCardOffset(HokmSeat seat, QSizeF trickUnit);

} // namespace HokmPlayLayout

struct TableGeometry {
    Q_GADGET
    QML_VALUE_TYPE(tableGeometry)
    Q_PROPERTY(QRectF boardInWindow MEMBER boardInWindow CONSTANT)
    Q_PROPERTY(QRectF image READ image CONSTANT)
    Q_PROPERTY(QRectF felt READ felt CONSTANT)
    Q_PROPERTY(QPointF center READ center CONSTANT)
    Q_PROPERTY(QRectF dropZone READ dropZone CONSTANT)
    Q_PROPERTY(double cardWidth MEMBER cardWidth CONSTANT)
    Q_PROPERTY(double trickCardWidth MEMBER trickCardWidth CONSTANT)
    Q_PROPERTY(double emblemSize READ emblemSize CONSTANT)
    Q_PROPERTY(double hintTop READ hintTop CONSTANT)
    Q_PROPERTY(QRectF cutCard READ cutCard CONSTANT)

public:
    QRectF boardInWindow;
    HokmStadiumTableLayout layout;
    // Of the hands and the deck.
    double cardWidth = 0;
    double trickCardWidth = 0;

    static TableGeometry forWindow(QSizeF window);

    QSizeF board() const { return boardInWindow.size(); }
    QRectF image() const { return layout.image; }
    QRectF felt() const { return layout.felt; }
    QPointF center() const { return layout.center; }
    QSizeF cardSize() const;

    QSizeF trickUnit() const { return 0.36 * felt().size(); }
    QPointF trickPlayCenter(HokmSeat seat) const;
    // A card is played by letting it go here, or by a click here while it is selected.
    QRectF dropZone() const;

    double emblemSize() const;
    double hintTop() const { return 0.308 * board().height(); }
    // The card that is set aside at a table of three, with its caption.
    QRectF cutCard() const;
    // Where a seat's chat bubble of that size lies: on the felt's edge in front of the seat, just inside it, halfway
    // along it. It stays there whatever lies under it, the seat's own card and hand included.
    QRectF chatBubble(HokmSeat seat, QSizeF bubble) const;
    Q_INVOKABLE QRectF chatBubbleOf(int seat, QSizeF bubble) const
    {
        return chatBubble(static_cast<HokmSeat>(seat), bubble);
    }

    bool operator==(const TableGeometry&) const = default;
};
