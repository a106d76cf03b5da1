// The drawer from which a gift is chosen.
#pragma once

#include "hokm/chat/hokm_gifts.h"
#include "services/match/gift_quota.h"
#include "widgets/model/screen_view_model.h"

struct HokmGiftSelection {
    HokmGift gift;
    // In the window's coordinates.
    QPointF tileCentre;
};

class HokmGiftDrawerViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    // Each has `id`, `emoji` and `price`.
    Q_PROPERTY(QVariantList gifts READ gifts CONSTANT)
    Q_PROPERTY(bool isFree MEMBER m_isFree CONSTANT)
    // Why no gift can be sent; empty while one can.
    Q_PROPERTY(QString blockedReason READ blockedReason NOTIFY changed)
    Q_PROPERTY(bool closing READ isClosed NOTIFY changed)
    // In milliseconds: as long as the drawer takes to come in and to leave.
    Q_PROPERTY(int slideDuration READ slideDuration CONSTANT)

public:
    using Result = HokmGiftSelection;

    explicit HokmGiftDrawerViewModel(int giftsSentThisMatch);

    static QVariantList gifts();
    static int slideDuration();
    QString blockedReason() const;

    Q_INVOKABLE void choose(const QString& giftId, QPointF tileCentre);

private:
    Task<> fetchQuota();

    bool m_isFree;
    const bool m_matchCapReached;
    GiftQuota m_quota;
};
