// Keeps a private table's lobby joined to its match while the socket drops and comes back, and says when a drop has
// lasted long enough to be shown, or the match is gone.
#pragma once

#include "core/async/observable.h"
#include "core/async/owner.h"
#include "core/async/task.h"
#include "core/async/timer.h"

#include <functional>

class CasualRoomKeepalive : public Owner {
public:
    static constexpr auto bannerDelay = 3s;
    static constexpr auto retryDelay = 2s;

    CasualRoomKeepalive(QString matchId, std::function<void()> onUnavailable);

    // Watches the socket from now on, and acts at once on its state. Only the first call counts.
    void attach();
    // One rejoin at a time; a call while one runs is dropped.
    Task<> ensureJoined();
    // Raised once the socket has been down for a while.
    const Observable<bool>& reconnecting() const { return m_reconnecting; }
    // Final.
    void dispose();

private:
    void onSocketChanged();
    void armBanner();
    void clearBanner();
    void scheduleRetry();
    void requestSync() const;
    Task<> rejoin();

    const QString m_matchId;
    const std::function<void()> m_onUnavailable;
    Observable<bool> m_reconnecting{false};
    Timer m_banner;
    Timer m_retry;
    bool m_attached = false;
    bool m_disposed = false;
    bool m_joining = false;
};
