// The celebration of one leaderboard prize. Only its button closes it.
#pragma once

#include "services/ranking/ranking_pending_service.h"
#include "widgets/model/screen_view_model.h"

class RankingRewardViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QString place READ place NOTIFY changed)
    Q_PROPERTY(QString period READ period NOTIFY changed)
    Q_PROPERTY(double prize READ prize CONSTANT)
    Q_PROPERTY(bool paysCoins READ paysCoins CONSTANT)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)

public:
    explicit RankingRewardViewModel(RankingPendingItem reward);

    QString place() const;
    QString period() const;
    // An integer here but a double in the property, which is exact up to 2^53.
    qint64 prize() const { return m_reward.prize; }
    bool paysCoins() const { return m_reward.prizeType == RankingPrizeType::coin; }
    QString unit() const;

private:
    // Left empty so that the back action does not close the dialog.
    void onBack() override {}

    // Const, which is why prize and paysCoins can be CONSTANT; the other properties are translated
    // texts and need a notification.
    const RankingPendingItem m_reward;
};
