#include "core/net/http.h"

#include "core/async/waiting.h"
#include "core/process_wide.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace {

class NetworkTransport final : public HttpTransport {
public:
    NetworkTransport() { m_network.setProxy(QNetworkProxy::NoProxy); }

    Task<HttpResponse> send(HttpRequest request) override
    {
        QNetworkRequest outgoing(request.url);
        outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        for (const auto& [name, value] : request.headers.asKeyValueRange())
            outgoing.setRawHeader(name, value);

        const std::unique_ptr<QNetworkReply> reply(m_network.sendCustomRequest(outgoing, request.method, request.body));
        const Completer<> finished;
        QObject::connect(reply.get(), &QNetworkReply::finished, [finished] { finished.complete(); });
        if (!co_await withTimeout(finished.task(), request.timeout))
            co_return {.failure = HttpResponse::Failure::timedOut};
        co_return responseOf(*reply);
    }

private:
    static HttpResponse responseOf(QNetworkReply& reply)
    {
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
    const auto held = transport();
    const auto response = co_await withTimeout(held->send(request), request.timeout);
    co_return response.value_or(HttpResponse{.failure = HttpResponse::Failure::timedOut});
}

void Http::setTransport(std::shared_ptr<HttpTransport> replacement)
{
    transport() = std::move(replacement);
}
