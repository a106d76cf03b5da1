// Tells the player of one grant or charge that the server has made.
#pragma once

#include "services/wallet/wallet_inbox_service.h"
#include "widgets/model/screen_view_model.h"

// All that is shown derives from m_item, which is const. The sign of its delta decides between
// grant and charge, and both the amount and the fallback message follow that choice.
class WalletInboxViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(bool grant READ grant CONSTANT)
    Q_PROPERTY(QString picture READ picture CONSTANT)
    Q_PROPERTY(QString amount READ amount NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    explicit WalletInboxViewModel(WalletInboxItem item);

    // Zero counts as a grant, so it shows a plus.
    bool grant() const { return m_item.delta >= 0; }
    QString picture() const;
    QString amount() const;
    QString message() const;

private:
    void onShown() override;

    const WalletInboxItem m_item;
};
