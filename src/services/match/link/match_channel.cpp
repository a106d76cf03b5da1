#include "services/match/link/match_channel.h"

#include "services/backend/nakama_client_service.h"
#include "services/backend/nakama_websocket_service.h"

MatchChannel::MatchChannel(QString matchId)
    : m_matchId(std::move(matchId))
{
}

LogContext MatchChannel::logContext() const
{
    return {.userId = NakamaClientService::userId(), .matchId = m_matchId, .component = "AuthHokm"};
}

void MatchChannel::listen()
{
    m_listening = NakamaWebsocketService::matchData().subscribe([this](const MatchData& message) {
        if (!message.data.isEmpty())
            m_received.notify(message);
    });
}

void MatchChannel::send(int opcode, const QJsonObject& body) const
{
    if (hasMatch() && !m_detached)
        NakamaWebsocketService::sendMatchData(m_matchId, opcode, encodeJson(body));
}

void MatchChannel::detach()
{
    if (std::exchange(m_detached, true))
        return;
    m_listening.cancel();
    if (hasMatch())
        NakamaWebsocketService::leaveMatch(m_matchId);
}
