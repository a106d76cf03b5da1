// The ranked levels and their queue.
#include "devserver/procedures/family.h"
#include "devserver/tables/levels.h"

namespace devserver {
namespace {

QJsonObject listLevels(const Call&)
{
    QJsonArray list;
    for (const auto& level : levels) {
        list.append(QJsonObject{{"id", level.id},
                                {"hand_count", level.handCount},
                                {"coin_prize", level.coinPrize},
                                {"entry_fee", level.entryFee},
                                {"xp_win", level.xpWin},
                                {"cup_prize", level.cupPrize},
                                {"cup_kot_bonus", level.cupKotBonus},
                                {"cup_loss_penalty", level.cupLossPenalty}});
    }
    return {{"levels", list}};
}

const Registration ranked({
    .procedures = {{"gameplay_levels", listLevels}},
    .playerSync = [](Server&, Account&) { return QJsonObject{{"tutorial_pending", true}}; },
});

} // namespace
} // namespace devserver
