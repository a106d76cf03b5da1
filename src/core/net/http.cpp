/*
 * Sends HTTP requests through a replaceable transport and tracks whether the server's certificate
 * is being refused. Http::send creates the network transport on first use and bounds the wait.
 * That transport waits for Qt's reply, updates the refusal state from it and turns it into an
 * HttpResponse.
 */
#include "core/net/http.h"

#include "core/async/waiting.h"
#include "core/logging/app_logger.h"
#include "core/process_wide.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslError>

namespace {

Observable<bool>& identityRefusal()
{
    return processWide<Observable<bool>>();
}

// Told once when it begins, not on every retry, since the client asks again and again while it lasts.
void noteTrust(const QNetworkReply& reply, const QStringList& certificateErrors)
{
    const bool refused = reply.error() == QNetworkReply::SslHandshakeFailedError;
    if (refused && !identityRefusal().value()) {
        AppLogger::warn(
            "server identity not verified", {.component = "HTTP"},
            (certificateErrors.isEmpty() ? QStringList{reply.errorString()} : certificateErrors).join("; "));
    }
    // A status proves that a server answered and ends the refusal. Without a status or a handshake
    // failure, as when the network is down, the state stays as it was.
    if (refused || reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 0)
        identityRefusal().set(refused);
}

class NetworkTransport final : public HttpTransport {
public:
    NetworkTransport() { m_network.setProxy(QNetworkProxy::NoProxy); }

    Task<HttpResponse> send(HttpRequest request) override
    {
        QNetworkRequest outgoing(request.url);
        // Redirects are followed only within the same scheme, host and port.
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        for (const auto& [name, value] : request.headers.asKeyValueRange())
            outgoing.setRawHeader(name, value);

        // The reply is owned by this coroutine, so leaving after the time-out destroys it and ends
        // the request.
        const std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(outgoing, request.method, request.body));
        const Completer<> finished;
        QObject::connect(reply.get(), &QNetworkReply::finished, [finished] { finished.complete(); });
        auto certificateErrors = std::make_shared<QStringList>();
        // The errors are only collected for the log. As they are not ignored, the handshake still
        // fails.
        QObject::connect(reply.get(), &QNetworkReply::sslErrors, [certificateErrors](const QList<QSslError>& errors) {
            for (const auto& error : errors)
                *certificateErrors << error.errorString();
        });
        // This returns before noteTrust, since an unfinished request says nothing about the
        // certificate.
        if (!co_await withTimeout(finished.task(), request.timeout))
            co_return {.failure = HttpResponse::Failure::timedOut};
        noteTrust(*reply, *certificateErrors);
        co_return responseOf(*reply);
    }

private:
    static HttpResponse responseOf(QNetworkReply& reply)
    {
        // Qt also reports an error for a status such as 404, which is still an answer: it is
        // returned with its status and body. Status 0 means that no answer came.
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An error beside a success status means that the body was cut short.
        if (status == 0 || (status < 300 && reply.error() != QNetworkReply::NoError))
            return {.failure = HttpResponse::Failure::unreachable};
        return {.status = status, .body = reply.readAll()};
    }

    QNetworkAccessManager m_network;
};

std::shared_ptr<HttpTransport>& transport()
{
    return processWide<std::shared_ptr<HttpTransport>>();
}

} // namespace

Task<HttpResponse> Http::send(HttpRequest request)
{
    if (!transport())
        transport() = std::make_shared<NetworkTransport>();
    // Keeps the transport alive until the request ends, even if setTransport replaces it
    // meanwhile.
    const auto held = transport();
    // Waits with a time-out of its own, because a replaced transport may never answer.
    const auto response = co_await withTimeout(held->send(request), request.timeout);
    co_return response.value_or(HttpResponse{.failure = HttpResponse::Failure::timedOut});
}

const Observable<bool>& Http::identityRefused()
{
    return identityRefusal();
}

void Http::setTransport(std::shared_ptr<HttpTransport> replacement)
{
    // After a null replacement, the next send creates a network transport again.
    transport() = std::move(replacement);
}
