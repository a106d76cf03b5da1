// Asks whether to buy an item or take up a personal offer, and buys it.
#pragma once

#include "core/async/timer.h"
#include "features/shop/shop_good.h"
#include "services/shop/shop_item.h"
#include "widgets/model/screen_view_model.h"

// Serves both plain purchases and personal offers; which one it is depends only on the constructor
// used, and cannot change afterwards.
class PurchaseViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(ShopGood good READ good NOTIFY changed)
    Q_PROPERTY(bool personalOffer READ personalOffer CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit PurchaseViewModel(ShopItem item);
    explicit PurchaseViewModel(const ShopPersonalOffer& offer);

    ShopGood good() const;
    bool personalOffer() const { return m_offerEnd.has_value(); }
    bool busy() const { return m_busy; }

    // The task is not awaited here: buyAndClose() closes the dialog itself when it is done.
    Q_INVOKABLE void confirm() { buyAndClose(); }

private:
    void countDown();
    Task<> buyAndClose();

    const ShopItem m_item;
    std::optional<QDateTime> m_offerEnd;
    Timer m_countdown;
    // Raised once and never lowered, since the dialog closes after the attempt, even a failed one.
    bool m_busy = false;
};
