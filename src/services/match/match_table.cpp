#include "services/match/match_table.h"

#include "hokm/hokm_game_session.h"
#include "services/backend/backend_connectivity_service.h"
#include "services/profile/profile_avatar_catalog.h"
#include "services/wallet/balance_service.h"

MatchTable::MatchTable(const HokmGameSession& session)
    : m_mapper(session.level, session.matchedSlots, ProfileAvatarResolver::assetFor)
    , m_state(m_mapper.initialState())
{
    watch(BackendConnectivityService::radioOff(), [this] { notify(); });
    notify();
}

HokmGameState MatchTable::targetFor(const PlayerView& view)
{
    m_lastView = view;
    if (view.asBalance)
        UserAsService::applyFromServer(*view.asBalance);
    return m_mapper.fromPlayerView(view, m_state, UserAsService::balance().value());
}

void MatchTable::hear(const PlayerView& view)
{
    if (isStopped() || (view.closing == m_leaveClosing && view.disconnectWaits == m_disconnectWaits))
        return;
    m_leaveClosing = view.closing;
    m_disconnectWaits = view.disconnectWaits;
    notify();
}

void MatchTable::present(HokmGameState next)
{
    const auto isSelected = [this](PlayingCard card) { return m_state.table.selectedCardId == card.id(); };
    const bool holdsSelection =
        m_state.table.selectedCardId && std::ranges::any_of(next.handAt(HokmSeat::you), isSelected);
    next.table.selectedCardId = holdsSelection ? m_state.table.selectedCardId : std::nullopt;
    next.talk = m_state.talk;
    present([&](HokmGameState& state) { state = std::move(next); });
}

void MatchTable::setConnectionStatus(MatchConnectionStatus status)
{
    if (std::exchange(m_connectionStatus, status) != status)
        notify();
}

void MatchTable::stop()
{
    if (!std::exchange(m_stopped, true))
        m_stopping.notify();
}

void MatchTable::notify()
{
    if (hasEnded())
        stop();
    m_state.rules.players.first().isDisconnected = BackendConnectivityService::radioOff().value();
    if (!m_silenced)
        m_changed.notify();
}
