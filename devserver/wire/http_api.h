// The HTTP side: finds what a request asks for, checks its credentials and words the reply.
#pragma once

#include "core/net/http.h"

namespace devserver {

class Server;
struct Account;

HttpResponse answerRequest(Server& server, const HttpRequest& request);

// Empty when the request has none.
QByteArray bearerTokenOf(const HttpRequest& request);
// Throws Refusal for a token that is not good.
Account& accountOfToken(Server& server, const QByteArray& token);

} // namespace devserver
