// Presents the server's views one after another, and skips ahead when the table has fallen behind.
#pragma once

#include "services/match/link/match_channel.h"
#include "services/match/presentation/view_presenter.h"

#include <deque>

class ViewQueue : public Owner {
public:
    ViewQueue(const MatchTable& table, ViewPresenter& presenter, const MatchChannel& channel);

    void enqueue(PlayerView view);
    const Event<>& accepted() const { return m_accepted; }

    // Drops what is waiting. The next view is shown without animation, since those before it were missed.
    void startAfresh();

private:
    Task<> drain();
    std::pair<PlayerView, HokmCatchUpMode> takeNext();
    void interrupt();

    const MatchTable& m_table;
    ViewPresenter& m_presenter;
    const MatchChannel& m_channel;
    std::deque<PlayerView> m_views;
    bool m_draining = false;
    bool m_missedViews = false;
    Event<> m_accepted;
    // Not owned like other subscriptions, which an interruption would end.
    Subscription m_onTableStopped;
};
