// Follows one match on the game server for one play screen: presents the server's views step by step, sends the
// player's moves and recovers from a lost link. It decides nothing about the game itself.
#pragma once

#include "core/async/observable.h"
#include "core/async/task.h"
#include "hokm/hokm_game_session.h"
#include "hokm/hokm_game_state.h"
#include "hokm/hokm_turn_clock.h"
#include "hokm/server/player_view.h"
#include "services/match/match_connection_status.h"
#include "services/match/motion_kind.h"

struct MatchOptions {
    // A view of a table without players counts as the match being gone. Only ranked tables are always full.
    bool exitIfRosterBlank = false;
};

class LinkWatch;
class MatchEnding;
class TableChat;
class TableGifts;
class TrumpChoice;

// A listener may call any operation, but must not destroy the controller. What is still waiting when the controller is
// destroyed is cancelled; only the settlement of a finished match runs to its end regardless.
class AuthoritativeHokmController {
public:
    explicit AuthoritativeHokmController(HokmGameSession session, MatchOptions options = {});
    ~AuthoritativeHokmController();

    // Joins the match and waits for its first view, or shows the completed result that the session carries.
    Task<> startMatch();

    // What the table shows. `changed` covers everything here that is not observable itself.
    const Event<>& changed() const;
    const HokmGameState& state() const;
    const HokmGameSession& session() const;
    const std::optional<CasualLeaveClosing>& leaveClosing() const;
    const QList<CasualDisconnectWait>& disconnectWaits() const;
    MatchConnectionStatus connectionStatus() const;
    // Changes with every frame while a turn is timed.
    const Observable<HokmTurnClock>& turnClock() const;
    // The crown is to fly to that seat.
    const Event<HokmSeat>& hakemReveal() const;

    // The player's cards. Each move is ignored when it is not allowed now.
    void selectCard(const std::optional<QString>& cardId);
    // `flightStartCenter` is where a dragged card was let go.
    void playCard(PlayingCard card, std::optional<QPointF> flightStartCenter = {});

    // The table reports the end of each animation. The presentation waits for the collections and the celebration
    // without a time limit.
    void motionEnded(MotionKind kind);

    // The parts that take the player's other moves and tell of the match's fate, each with its own verbs and events:
    // naming the trump and slamming, chat, gifts, the link to the match, and every way in which the match ends.
    TrumpChoice& trump();
    TableChat& chat();
    TableGifts& gifts();
    LinkWatch& link();
    MatchEnding& ending();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
