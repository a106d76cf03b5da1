// Plain HTTP requests, over a transport that tests can replace.
#pragma once

#include "core/async/clock.h"
#include "core/async/observable.h"
#include "core/async/task.h"

#include <QMap>
#include <QUrl>

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    Milliseconds timeout = 10s;
};

struct HttpResponse {
    enum class Failure { none, unreachable, timedOut };

    // Why there is no answer. With any failure the status is 0.
    Failure failure = Failure::none;
    int status = 0;
    QByteArray body;

    bool isSuccess() const { return status >= 200 && status < 300; }
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Need not answer at all: the caller stops waiting after the request's time-out.
    virtual Task<HttpResponse> send(HttpRequest request) = 0;
};

namespace Http {

// Connects directly, never through a proxy, and verifies TLS certificates.
Task<HttpResponse> send(HttpRequest request);
void setTransport(std::shared_ptr<HttpTransport> transport);
// Since a server's certificate could not be trusted, until a server answers again. The request fails as unreachable.
const Observable<bool>& identityRefused();

} // namespace Http
