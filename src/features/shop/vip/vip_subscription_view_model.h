// The player's VIP status, and the plans that start or extend it.
#pragma once

#include "core/async/timer.h"
#include "features/shop/shop_good.h"
#include "widgets/model/list_model.h"
#include "widgets/model/screen_view_model.h"

class VipSubscriptionViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    // Empty for a player who is not a VIP.
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* plans READ plans CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)

public:
    VipSubscriptionViewModel();

    QString timeLeft() const;
    QAbstractItemModel* plans() { return &m_plans; }
    bool loading() const { return m_loading; }

    Q_INVOKABLE void choose(const QString& planId);
    Q_INVOKABLE void reload() { load(); }

private:
    void listPlans();
    Task<> load();

    ListModel<ShopGood> m_plans;
    Timer m_countdown;
    bool m_loading = false;
};
