// The HTTP side: finds what a request asks for, checks its credentials and words the reply.
#pragma once

#include "core/net/http.h"

namespace devserver {

class Server;
struct Account;
struct Refusal;

// The game server's default for every request, and what keeps one request from filling the memory.
inline constexpr qsizetype largestBody = 256 * 1024;

HttpResponse answerRequest(Server& server, const HttpRequest& request);
// The refusal in the shape in which the request's route words its own.
HttpResponse refusedRequest(const HttpRequest& request, const Refusal& refusal);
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
