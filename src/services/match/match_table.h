// What the table shows of a match. Every part of the controller changes it through here.
#pragma once

#include "core/async/event.h"
#include "core/async/owner.h"
#include "hokm/server/server_hokm_state_mapper.h"
#include "services/match/match_connection_status.h"

struct HokmGameSession;

class MatchTable : public Owner {
public:
    explicit MatchTable(const HokmGameSession& session);

    const HokmGameState& state() const { return m_state; }
    const Event<>& changed() const { return m_changed; }

    // The state that the view asks for. From now on it is the last view, whose seat numbers hold.
    HokmGameState targetFor(const PlayerView& view);
    const PlayerView& lastView() const { return m_lastView; }

    // Who the table waits for and when it closes, as the newest view says. A view may wait behind the animation of
    // those before it, for longer than the table waits; these notices do not.
    void hear(const PlayerView& view);
    const std::optional<CasualLeaveClosing>& leaveClosing() const { return m_leaveClosing; }
    const QList<CasualDisconnectWait>& disconnectWaits() const { return m_disconnectWaits; }
    SeatRotation rotation() const { return {m_state.rules.config, m_lastView.yourSeat}; }

    // A step of the game. It is refused once the table has stopped.
    template <std::invocable<HokmGameState&> Step>
    void present(Step step)
    {
        if (!isStopped())
            change(step);
    }

    // Shows a whole new state, but keeps the chat and the selection, which may have changed since it was mapped.
    void present(HokmGameState next);
    // Takes effect with the next notification.
    void setPlayers(const QList<HokmPlayer>& players) { m_state.rules.players = players; }

    // A change beside the game, which may also come after its end.
    template <std::invocable<HokmGameState&> Change>
    void change(Change apply)
    {
        apply(m_state);
        notify();
    }

    // A field of one part of the state, as `set(&HokmGameState::talk, &HokmTableTalk::seatGifts, gifts)`.
    template <class Part, class T>
    void set(Part HokmGameState::* part, T Part::* field, const std::type_identity_t<T>& value)
    {
        if (m_state.*part.*field != value)
            change([&](HokmGameState& state) { state.*part.*field = value; });
    }

    MatchConnectionStatus connectionStatus() const { return m_connectionStatus; }
    void setConnectionStatus(MatchConnectionStatus status);

    bool hasEnded() const { return m_state.phase == HokmPhase::gameEnd; }
    // The match has ended or was left, so nothing more is presented.
    bool isStopped() const { return m_stopped || hasEnded(); }
    const Event<>& stopped() const { return m_stopping; }
    void stop();
    void silence() { m_silenced = true; }

private:
    void notify();

    ServerHokmStateMapper m_mapper;
    HokmGameState m_state;
    PlayerView m_lastView;
    std::optional<CasualLeaveClosing> m_leaveClosing;
    QList<CasualDisconnectWait> m_disconnectWaits;
    MatchConnectionStatus m_connectionStatus = MatchConnectionStatus::connected;
    Event<> m_changed;
    Event<> m_stopping;
    bool m_stopped = false;
    bool m_silenced = false;
};
