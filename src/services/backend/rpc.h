// Remote procedure calls of the game server. None throws: the result carries the reply or its own error. A procedure
// that the server has said it lacks is not asked for again (MissingProcedures).
//     co_return (co_await Rpc::call("union_get", {{"union_id", id}})).read(UnionDetails::fromJson);
#pragma once

#include "core/async/task.h"
#include "services/backend/server_result.h"

namespace Rpc {

// With the session that is held. A call that times out is sent once more, and a reply that arrives after the player
// has signed out or changed account is dropped.
Task<RpcResult> send(QString id, QJsonObject payload = {});

// The usual call: first signs in again silently when the session has run out.
Task<RpcResult> call(QString id, QJsonObject payload = {});

// First makes sure with the server that the account still exists, and sends nothing when it cannot.
Task<RpcResult> callVerified(QString id, QJsonObject payload = {});

// A new key for a call that the server must carry out only once, however often it arrives.
QString idempotencyKey();

} // namespace Rpc

// Signs in again silently when the session has run out.
Task<> ensureBackendSession();
