// The two notices of a private table that count down: the host's absence from the lobby, and a player who has left a
// match or is reconnecting. They redraw every second while either is shown.
#pragma once

#include "core/async/timer.h"
#include "hokm/server/player_view.h"
#include "widgets/model/view_model.h"

struct ReconnectWait {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString line MEMBER line CONSTANT)
    Q_PROPERTY(QString timeLeft MEMBER timeLeft CONSTANT)

public:
    QString line;
    QString timeLeft;
};

class CasualTableNoticesViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a private table's screen")
    // Empty while the host is there.
    Q_PROPERTY(QString hostOffline READ hostOffline NOTIFY changed)
    Q_PROPERTY(bool holdActive READ holdActive NOTIFY changed)
    // A player has left and the match will close; otherwise the hold waits for those who reconnect.
    Q_PROPERTY(bool holdIsLeave READ holdIsLeave NOTIFY changed)
    Q_PROPERTY(QString leaver READ leaver NOTIFY changed)
    Q_PROPERTY(QString closesIn READ closesIn NOTIFY changed)
    // ReconnectWaits, in the server's order.
    Q_PROPERTY(QVariantList waits READ waits NOTIFY changed)

public:
    CasualTableNoticesViewModel();

    void setHostOfflineCloseAt(std::optional<QDateTime> closeAt);
    void setHold(std::optional<CasualLeaveClosing> closing, QList<CasualDisconnectWait> waits);
    // A covered page counts nothing down; the notices catch up when it is seen again.
    void setCovered(bool covered);

    QString hostOffline() const;
    bool holdActive() const { return m_closing || !m_waits.isEmpty(); }
    bool holdIsLeave() const { return m_closing.has_value(); }
    QString leaver() const;
    QString closesIn() const;
    QVariantList waits() const;

    // Minutes without a leading zero, as in 2:05; never below 0:00.
    static QString hostOfflineTimeLeft(const QDateTime& closeAt, const QDateTime& now);
    // Two-digit minutes, as in 01:59; never below 00:00.
    static QString reconnectTimeLeft(const QDateTime& deadline, const QDateTime& now);

private:
    void planTicks();

    std::optional<QDateTime> m_hostOfflineCloseAt;
    std::optional<CasualLeaveClosing> m_closing;
    QList<CasualDisconnectWait> m_waits;
    Timer m_tick;
    bool m_covered = false;
};
