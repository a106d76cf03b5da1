// What a play screen does about a lost link to its match.
#pragma once

#include "core/async/owner.h"
#include "core/async/waiting.h"

class AuthoritativeHokmController;

enum class LinkLossPolicy {
    // Ranked: tries for as long as the match exists, with only the banner to show for it.
    retrySilently,
    // Private tables: a dialog tries for a while, and then the match is given up.
    retryInDialog,
};

class HokmPlayConnectionHandler : public Owner {
public:
    // `leaveTable` is called at most once, when the match can no longer be followed and the player has been told so.
    HokmPlayConnectionHandler(AuthoritativeHokmController& match, LinkLossPolicy policy, Clock::Callback leaveTable);

    // For a screen that hears of it by the controller's onMatchUnavailable(). Nothing happens after the match's end.
    void leaveUnavailableMatch();

private:
    Task<> silentReconnect();
    Task<> showConnectionLostDialog();
    bool hasEnded() const;
    bool isLive() const;

    AuthoritativeHokmController& m_match;
    Clock::Callback m_leaveTable;
    SingleFlight<> m_recovery;
};
