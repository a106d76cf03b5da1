// The messages of one match on the realtime socket.
#pragma once

#include "core/async/event.h"
#include "core/logging/log_context.h"
#include "services/match/match_opcode.h"

#include <QJsonObject>

struct MatchData;

class MatchChannel {
public:
    explicit MatchChannel(QString matchId);

    const QString& matchId() const { return m_matchId; }
    bool hasMatch() const { return !m_matchId.isEmpty(); }
    LogContext logContext() const;

    void listen();
    const Event<MatchData>& received() const { return m_received; }
    // Dropped silently while the socket is down.
    void send(int opcode, const QJsonObject& body = {}) const;

    // Stops listening and leaves the match on the socket, for good.
    void detach();
    bool isDetached() const { return m_detached; }

private:
    QString m_matchId;
    Event<MatchData> m_received;
    Subscription m_listening;
    bool m_detached = false;
};
