/*
 * Builds the plates for all seats of a match from one table scene, in the order in which the rules
 * list the seats. Each plate holds its own copy of the player, from which its texts and its corner
 * are derived on request; what depends on the phase or the layout is settled while it is built.
 */
#include "features/table/seats/seat_plate.h"

#include "core/text/formats.h"
#include "features/table/cards/table_scene.h"
#include "hokm/chat/hokm_gifts.h"
#include "widgets/theme/seat_colors.h"

namespace {

using enum HokmPhase;

constexpr auto noFigure = "—";

// In a deal this is the seat that got the last card, and nobody before the first one. Phases not
// named here wait for nobody.
std::optional<HokmSeat> awaitedSeat(const TableScene& scene)
{
    if (scene.isIn(initialDeal, secondDeal))
        return scene.state.table.lastDealt ? std::optional(scene.state.table.lastDealt->seat) : std::nullopt;
    if (scene.isIn(playing))
        return scene.state.rules.currentTurn;
    return scene.isIn(hakemTrumpChoice) ? std::optional(scene.state.rules.hakem) : std::nullopt;
}

QPointF alignmentOf(const TableScene& scene, HokmSeat seat)
{
    // Fixed places serve the four-player table and the player's own seat; only the side seats of a
    // three-player table are placed by their fans.
    if (!scene.state.isThreePlayer() || seat == HokmSeat::you)
        return seatAlignment(seat);
    // A side fan's box is as high with one card as with all, so the plate stays put.
    const auto fan = scene.fanOf(seat, scene.state.rules.config.cardsPerPlayer());
    return HokmFanLayout::threePlayerSideProfileAlignment(seat, scene.geometry.board(), HokmFanLayout::fanSize(fan));
}

} // namespace

std::vector<SeatPlate> SeatPlate::allIn(const TableScene& scene)
{
    const auto& state = scene.state;
    std::vector<SeatPlate> plates;
    for (const auto seat : state.rules.config.seats()) {
        const auto player = state.playerAt(seat);
        const auto gift = HokmGiftsData::byId(state.talk.seatGifts[seat]);
        // When nobody is awaited, the empty optional equals no seat, so no plate is active. Gifts
        // are taken only from the play of a trick to the collecting of the score, and never by the
        // player's own seat or an empty one.
        plates.push_back({
            .player = player,
            .alignment = alignmentOf(scene, seat),
            .accent = SeatColors::accent(seat, state.isThreePlayer()),
            .active = awaitedSeat(scene) == seat,
            .hakem = state.showHakemBadge() && state.rules.hakem == seat,
            .giftEmoji = gift ? gift->emoji : QString(),
            .takesGifts =
                scene.isIn(playing, trickWon, handScoreCollect) && seat != HokmSeat::you && !player.isEmptySeat,
        });
    }
    return plates;
}

QString SeatPlate::level() const
{
    // An empty seat shows a dash, because a number would look like a real player's level.
    return player.isEmptySeat ? noFigure : QString::number(player.level);
}

QString SeatPlate::coins() const
{
    return player.isEmptySeat ? noFigure : formatWithThousandsSeparator(player.coins, Language::en);
}

SeatPlate::Corner SeatPlate::facingCorner() const
{
    // There is no default case, so a compiler can warn when a new seat is added to the enum. The
    // player's own seat and the right one share the corner returned at the end.
    switch (player.seat) {
    case HokmSeat::partner:
        return BottomRight;
    case HokmSeat::opponentLeft:
        return TopRight;
    case HokmSeat::you:
    case HokmSeat::opponentRight:
        break;
    }
    return TopLeft;
}
