// Every way in which a match ends for this table: won, lost, given up, cancelled or gone.
#pragma once

#include "services/match/link/match_channel.h"
#include "services/match/link/table_closure.h"
#include "services/match/presentation/view_presenter.h"

class MatchEnding : public Owner {
public:
    MatchEnding(MatchTable& table, ViewPresenter& presenter, MatchChannel& channel);

    // By the server
    Task<> applyMatchEnded(Json message);
    void applyCompletedResult(qint64 coinDelta, bool won);
    // The server no longer has the match. The screen is told.
    void reportGone();
    bool isGone() const { return m_gone; }
    // At most once: the match was cancelled, or is gone. The screen is to close.
    const Event<TableClosure>& unavailable() const { return m_unavailable; }

    // By the player
    // Leaves a running match, which loses it.
    void forfeit();
    // Leaves the table after the end.
    void dismiss();
    // Stops waiting for a link that was lost; the match is no longer offered to be resumed.
    void giveUp();
    // Lets go of the match without giving it up. The state stays readable, and nobody is notified any more.
    void dispose();

    // The result has been shown here, so it is not offered again, nor is the match.
    void closeRecord() const;

private:
    Task<> settle(Json message);
    void reportUnavailable(TableClosure closure);
    void detach();

    MatchTable& m_table;
    ViewPresenter& m_presenter;
    MatchChannel& m_channel;
    Event<TableClosure> m_unavailable;
    bool m_settled = false;
    bool m_gone = false;
    bool m_unavailableReported = false;
};
