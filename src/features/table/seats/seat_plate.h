// What the name plate of a seat shows.
#pragma once

#include "hokm/hokm_player.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

struct TableScene;

// The enums of SeatPlate, declared apart so that the views can name them: SeatPlate.TopLeft.
namespace SeatPlateEnums {
Q_NAMESPACE
QML_NAMED_ELEMENT(SeatPlate)

// The corner of the plate that faces the middle of the table, where a gift lands.
enum Corner { TopLeft, TopRight, BottomRight };
Q_ENUM_NS(Corner)
// The side of the avatar on which the hakem's crown sits.
enum Side { Left, Right };
Q_ENUM_NS(Side)

} // namespace SeatPlateEnums

struct SeatPlate {
    Q_GADGET
    Q_PROPERTY(int seat READ seatIndex)
    Q_PROPERTY(SeatPlateEnums::Corner facingCorner READ facingCorner)
    Q_PROPERTY(SeatPlateEnums::Side crownSide READ crownSide)
    Q_PROPERTY(QPointF alignment MEMBER alignment)
    Q_PROPERTY(bool vertical READ vertical)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString avatar READ avatar)
    Q_PROPERTY(QString level READ level)
    Q_PROPERTY(QString coins READ coins)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(bool vip READ vip)
    Q_PROPERTY(bool empty READ empty)
    Q_PROPERTY(bool disconnected READ disconnected)
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(bool hakem MEMBER hakem)
    Q_PROPERTY(QString giftEmoji MEMBER giftEmoji)
    Q_PROPERTY(bool takesGifts MEMBER takesGifts)

public:
    using Corner = SeatPlateEnums::Corner;
    using Side = SeatPlateEnums::Side;
    using enum Corner;
    using enum Side;

    HokmPlayer player;
    // On the board, from -1 to 1 each way.
    QPointF alignment;
    QColor accent;
    // The table is waiting for this seat.
    bool active = false;
    bool hakem = false;
    // Of the last gift received.
    QString giftEmoji;
    bool takesGifts = false;

    static std::vector<SeatPlate> allIn(const TableScene& scene);
    // The crown leans away from the table's edge, so the left seat wears it on its left.
    static Side crownSideOf(HokmSeat seat) { return seat == HokmSeat::opponentLeft ? Left : Right; }

    HokmSeat key() const { return player.seat; }
    int seatIndex() const { return int(player.seat); }
    Corner facingCorner() const;
    Side crownSide() const { return crownSideOf(player.seat); }
    bool vertical() const { return teamIndex(player.seat) == 1; }
    QString name() const { return player.displayName; }
    QString avatar() const { return player.avatarAsset; }
    QString level() const;
    QString coins() const;
    bool vip() const { return player.isVip && !player.isEmptySeat; }
    bool empty() const { return player.isEmptySeat; }
    bool disconnected() const { return player.isDisconnected; }

    bool operator==(const SeatPlate&) const = default;
};
