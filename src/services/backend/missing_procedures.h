// The remote procedures that the server has said it does not have. Calls of them are answered here, without a
// request, so that a server which does not run the game is not asked the same thing again and again.
#pragma once

#include "core/async/observable.h"
#include "services/backend/server_result.h"

namespace MissingProcedures {

// The server's own refusal, when it has said that it lacks this procedure.
std::optional<ServerError> refusalFor(const QString& id);
// Takes in what a call of that procedure came to. The first refusal of each is logged as an error.
void note(const QString& id, const RpcResult& reply);

// The server lacks a procedure without which the game cannot start, so it does not run the game at all.
const Observable<bool>& gameMissing();

// Asks the server again, as when the player tries again. Until then the gate stays as it was.
void forget();

} // namespace MissingProcedures
