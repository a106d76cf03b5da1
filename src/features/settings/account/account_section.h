// The account block of the settings: what the account is linked to, the ways to link the rest, sign-out and deletion.
#pragma once

#include "core/async/task.h"
#include "widgets/model/view_model.h"

class AccountSection : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings")
    // Empty while not linked.
    Q_PROPERTY(QString linkedUsername READ linkedUsername NOTIFY changed)
    Q_PROPERTY(QString linkedPhone READ linkedPhone NOTIFY changed)
    Q_PROPERTY(bool recoverable READ recoverable NOTIFY changed)
    // While a sign-out or a deletion runs.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit AccountSection(QObject* parent);

    QString linkedUsername() const;
    QString linkedPhone() const;
    bool recoverable() const;
    bool busy() const { return m_busy; }

    Q_INVOKABLE void linkUsername();
    Q_INVOKABLE void linkPhone();
    Q_INVOKABLE void signOut();
    Q_INVOKABLE void deleteAccount();

private:
    Task<> confirmSignOut();
    Task<> confirmDeletion();

    bool m_busy = false;
};
