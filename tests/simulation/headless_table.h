// A play screen and its player without any view: it ends each animation after a while, makes legal moves, and keeps
// trying to reconnect when the link is lost.
#pragma once

#include "core/async/timer.h"
#include "services/focus/game_focus_service.h"
#include "services/match/authoritative_hokm_controller.h"
#include "simulation/dice.h"

class HeadlessTable : public Owner {
public:
    // The one gift that it sends, so that its spending can be accounted for.
    static constexpr auto giftId = "apple";

    HeadlessTable(const HokmGameSession& session, MatchOptions options, Dice& dice);

    AuthoritativeHokmController& controller() { return m_controller; }
    // The screen shows the result, or has been told to close.
    bool isOver() const;
    int unavailableReports() const { return m_unavailableReports; }
    bool hasForfeited() const { return m_forfeited; }
    int giftsTried() const { return m_giftsTried; }

private:
    void onChanged();
    void animate(Timer& timer, bool isShown, Milliseconds length, MotionKind kind);
    void move();
    void doSomethingElse();
    Task<> reconnect();

    Dice& m_dice;
    GameFocusHandle m_focus{GameFocusPhase::playing};
    AuthoritativeHokmController m_controller;
    std::array<Timer, 4> m_animations;
    Timer m_thinking;
    Timer m_pastime;
    int m_unavailableReports = 0;
    int m_giftsTried = 0;
    bool m_forfeited = false;
    bool m_reconnecting = false;
};
