/*
 * Chooses from a scene what the felt announces. The cut card and the lines about the hakem are
 * decided on their own. The turn, the two results and the status go through one chain, so at most
 * one of them is set, in that order of precedence.
 */
#include "features/table/board/table_notices.h"

#include "core/text/outside_text.h"
#include "features/table/cards/table_scene.h"
#include "hokm/hokm_strings.h"

namespace {

using enum HokmPhase;

QColor statusColorIn(const TableScene& scene)
{
    if (scene.isIn(initialDeal))
        return 0xFFFFF2AE;
    if (scene.isIn(hakemTrumpChoice))
        return 0xFF7DD3FC;
    if (scene.isIn(trickWon))
        return 0xFF86EFAC;
    if (scene.isIn(handScoreCollect, remainingHandsCollect, roundTricksCollect, roundEnd))
        return 0xFFFDE68A;
    return Qt::white;
}

} // namespace

TableNotices TableNotices::of(const TableScene& scene)
{
    const auto& state = scene.state;
    TableNotices notices;
    if (state.isThreePlayer() && state.rules.burnedCardVisible && state.rules.burnedCard)
        notices.cutCardId = state.rules.burnedCard->id();
    // Holds while the trump is neither chosen nor being revealed, and only if another seat chooses
    // it.
    if (scene.isIn(hakemTrumpChoice) && !state.rules.trump && !state.table.trumpRevealActive
        && state.rules.hakem != HokmSeat::you) {
        notices.hakemTitle = HokmStrings::hakemChoosingTrumpTitle(
            OutsideText::inSentence(state.playerAt(state.rules.hakem).displayName));
        notices.hakemLine = HokmStrings::hakemChoosingTrumpLine();
    }

    // A hint counts only in these phases; left set in another, it does not keep the status from
    // showing.
    const bool handIsOver = scene.isIn(handWinCelebrate, handScoreCollect, roundEnd);
    if (state.canHumanPlay()) {
        notices.yourTurn = true;
    } else if (handIsOver && state.table.showRoundWonHint) {
        notices.handWon = true;
    } else if (handIsOver && state.table.showRoundLostHint) {
        notices.handLost = true;
    } else if (state.table.showStatusBanner && !scene.isIn(lobby, gameEnd)) {
        notices.status = state.table.statusMessage;
        notices.statusColor = statusColorIn(scene);
    }
    return notices;
}
