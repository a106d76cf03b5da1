// The client's one realtime socket, over which every match runs. It connects on demand, and never again by itself.
#pragma once

#include "core/async/clock.h"
#include "core/async/observable.h"
#include "core/async/task.h"
#include "services/backend/server_result.h"
#include "services/backend/socket_messages.h"

enum class NakamaConnectionState { connected, disconnected };

enum class MatchJoinOutcome {
    joined,
    matchUnavailable, // the match is gone, or refuses this player
    failed,
};

enum class Reconnect { ifNeeded, force };

struct RejoinOptions {
    // At most two are made.
    int attempts = 1;
    Milliseconds attemptTimeout = 3s;
};

namespace NakamaWebsocketService {

const Observable<NakamaConnectionState>& connectionState();
bool isConnected();

Task<bool> connect(Reconnect reconnect = Reconnect::ifNeeded);
void disconnect();
// From now on, closes the socket whenever the system has lost its network.
void watchBackendReachability();

// The data of every match, across reconnections. Listen before joining: data can arrive ahead of the join's reply.
const Event<MatchData>& matchData();
const Event<ServerNotification>& notifications();

Task<MatchJoinOutcome> joinMatch(QString matchId);
// Callers for the same match share one run.
Task<MatchJoinOutcome> rejoinMatch(QString matchId, RejoinOptions options = {});
// Makes the running rejoin fail and closes its socket.
void supersedeRejoin();
Task<> leaveMatch(QString matchId);

// Dropped while there is no socket.
void sendMatchData(const QString& matchId, int opCode, const QByteArray& data);
// Like sendMatchData, but opens a socket and joins the match when need be. False when it could not be sent.
Task<bool> deliverMatchData(QString matchId, int opCode, QByteArray data, Reconnect reconnect = Reconnect::ifNeeded);

} // namespace NakamaWebsocketService
