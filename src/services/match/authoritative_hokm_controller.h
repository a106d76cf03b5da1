// Follows one match on the game server for one play screen: presents the server's views step by step, sends the
// player's moves and recovers from a lost link. It decides nothing about the game itself.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"
#include "hokm/chat/hokm_gifts.h"
#include "hokm/hokm_game_session.h"
#include "hokm/hokm_game_state.h"
#include "hokm/hokm_turn_clock.h"
#include "hokm/server/player_view.h"
#include "services/match/hokm_chat_access.h"
#include "services/match/match_connection_status.h"

struct MatchOptions {
    // A view of a table without players counts as the match being gone. Only ranked tables are always full.
    bool exitIfRosterBlank = false;
};

// A listener may call any operation, but must not destroy the controller. What is still waiting when the controller is
// destroyed is cancelled; only the settlement of a finished match runs to its end regardless.
class AuthoritativeHokmController {
public:
    explicit AuthoritativeHokmController(HokmGameSession session, MatchOptions options = {});
    ~AuthoritativeHokmController();

    // Joins the match and waits for its first view, or shows the completed result that the session carries.
    Task<> startMatch();
    // Leaves a running match, which loses it.
    void forfeitAndDetach();
    // Leaves the table after the end.
    void dismissFinishedMatch();
    // Lets go of the match without giving it up. The state stays readable, and nobody is notified any more.
    void dispose();

    // What the table shows. `changed` covers everything here that is not observable itself.
    const Event<>& changed() const;
    const HokmGameState& state() const;
    const HokmGameSession& session() const;
    const std::optional<CasualLeaveClosing>& leaveClosing() const;
    const QList<CasualDisconnectWait>& disconnectWaits() const;
    // Changes with every frame while a turn is timed.
    const Observable<HokmTurnClock>& turnClock() const;
    // The crown is to fly to that seat.
    const Event<HokmSeat>& hakemReveal() const;

    // The player's moves. Each is ignored when it is not allowed now.
    void selectCard(const std::optional<QString>& cardId);
    // `flightStartCenter` is where a dragged card was let go.
    void playCard(PlayingCard card, std::optional<QPointF> flightStartCenter = {});
    bool canChooseTrump() const;
    void chooseTrump(CardSuit suit);
    // The suit that is on its way to the server.
    const Observable<std::optional<CardSuit>>& chosenTrump() const;
    void slamTable();

    // The table reports the end of each animation. The presentation waits for the first four without a time limit.
    void completeTrickCollect();
    void completeHandWinCelebrate();
    void completeHandScoreCollect();
    void completeRoundTricksCollect();
    void clearTableShake();
    void clearTrumpShake();

    // Chat. The player's own bubble shows when the server relays it.
    HokmChatSendResult sendQuickMessage(const QString& messageId);
    HokmChatSendResult sendImageEmoji(const QString& emojiId);
    // Buys that kind of chat for this match; true when it can be used.
    Task<bool> unlockChatEmoji();
    Task<bool> unlockChatPremiumMessages();
    void dismissSeatQuickMessage(HokmSeat seat);
    void dismissSeatEmoji(HokmSeat seat);

    // Gifts
    void sendGift(const QString& giftId, HokmSeat to);
    int giftsSentThisMatch() const;
    // Another player has sent one.
    const Event<HokmGiftEvent>& giftEvent() const;
    // The server refused the player's own, with a code that begins "gift_".
    const Event<QString>& giftError() const;

    // The link
    MatchConnectionStatus connectionStatus() const;
    bool matchGone() const;
    // At most once: the match was cancelled for that reason, or is gone (no reason). The screen is to close.
    const Event<QString>& onMatchUnavailable() const;
    // Once for each loss, until it is acknowledged. The screen is to retry or to give up.
    const Event<>& onConnectionLost() const;
    // True when the match is shown live again, or there is nothing left to follow. Callers share one run.
    Task<bool> resyncAfterReconnect();
    Task<> handleAppResumed(bool longAbsence);
    void signalConnectionLost();
    void acknowledgeConnectionRecovered();
    void abandonAfterConnectionLost();
    void applyCompletedResult(qint64 coinDelta, bool won);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
