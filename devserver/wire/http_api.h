// The HTTP side: finds what a request asks for, checks its credentials and words the reply.
#pragma once

#include "core/net/http.h"

namespace devserver {

class Server;
struct Account;
struct Refusal;

// The game server's default for every request, and what keeps one request from filling the memory.
inline constexpr qsizetype largestBody = 256 * 1024;

// Who turned a request down: the one thing in which the server's error answers differ. Each has the refusal's `code`
// and `message`, which are all that a client reads; the game server adds an `error` to the refusals of a call to a
// procedure alone, a copy of the message when it refuses the call itself and an empty object when the procedure does.
enum class Refuser {
    // Everything but a call to a procedure: the front, the account's routes, the switches, the video. No `error`.
    server,
    // The server, of a call to a procedure: its token, its id, its body. `error` is the message.
    procedureCall,
    // The procedure, and so the storing of what it changed, which is its own work. `error` is {}.
    procedure,
};

// Every error answer over HTTP is worded here.
HttpResponse errorAnswer(const Refusal& refusal, Refuser refuser);

HttpResponse answerRequest(Server& server, const HttpRequest& request);
// The refusal of a request before its route has run, in the shape in which that route words its own.
HttpResponse refusedRequest(const HttpRequest& request, const Refusal& refusal);
// The refusal of a request after its route has run, as when what it changed cannot be stored: its route's own.
HttpResponse refusedAfterRunning(const HttpRequest& request, const Refusal& refusal);
// The refusal in the usual shape, for a connection turned away before any request of it is read.
HttpResponse refusedConnection(const Refusal& refusal);
// The file that a request asks for whole, which a front sends a piece at a time rather than read at once; empty when
// the request asks for something else.
QString streamedFileOf(const Server& server, const HttpRequest& request);

// Empty when the request has none.
QByteArray bearerTokenOf(const HttpRequest& request);
// Throws Refusal for a token that is not good.
Account& accountOfToken(Server& server, const QByteArray& token);

} // namespace devserver
