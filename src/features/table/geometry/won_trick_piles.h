// The sides that take tricks, and where their piles and their scores lie on the felt.
#pragma once

#include "features/table/geometry/table_geometry.h"

#include <QList>

struct HokmGameState;

enum class WonTrickFanOrientation { bottomHorizontal, topHorizontal, topLeftVertical, topRightVertical };

// A team, or at a table of three a player.
struct TableSide {
    // A team is named by its first seat.
    HokmSeat seat = HokmSeat::you;
    bool isTeam = true;

    static QList<TableSide> allIn(const HokmGameState& state);
    static TableSide of(HokmSeat seat, const HokmGameState& state);
    // The side whose points for the hand are being shown.
    static std::optional<TableSide> scoringIn(const HokmGameState& state);

    int tricks(const HokmGameState& state) const;
    // Without a trick that is still on its way to the pile, and none once the pile has left for the score.
    int tricksInPile(const HokmGameState& state) const;
    int score(const HokmGameState& state) const;
    WonTrickFanOrientation orientation() const;

    bool operator==(const TableSide&) const = default;
};

struct WonTrickFanCardPose {
    QPointF center;
    double angle = 0;
};

// A pile is a ring of cards that stand like spokes.
namespace HokmWonTrickPileGeometry {

double pileCardWidth(QRectF felt);
// The cards in a ring are drawn a little smaller than that.
double slotCardWidth(QRectF felt);
QPointF fanCenterOnBoard(QRectF felt, WonTrickFanOrientation orientation);
WonTrickFanCardPose slotOnBoard(QRectF felt, WonTrickFanOrientation orientation, int slot);
QPointF handBadgeCenter(const TableGeometry& geometry, TableSide side, int cardsInOwnHand);

} // namespace HokmWonTrickPileGeometry
