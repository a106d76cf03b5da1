/*
 * Sends each finished span as its own OTLP/JSON request. recordSpan checks the stored settings,
 * exportRequest nests the span in its scope and resource, and Http::send posts it. Until configure
 * turns the export on and gives an endpoint, recordSpan does nothing.
 */
#include "core/logging/app_otel.h"

#include "core/net/http.h"
#include "core/process_wide.h"

namespace AppOtel {
namespace {

constexpr auto exportTimeout = 2s;

struct State {
    LogConfig config;
};

QUrl tracesUrl(QString endpoint)
{
    const QString path = "/v1/traces";
    if (endpoint.endsWith(path))
        return endpoint;
    // Trailing slashes go first so that the path is joined by exactly one: "host//" becomes
    // "host/v1/traces".
    while (endpoint.endsWith('/'))
        endpoint.chop(1);
    return endpoint + path;
}

QJsonArray toJson(const Attributes& attributes)
{
    QJsonArray list;
    // A list of key and value objects keeps the order of the attributes, which a QJsonObject would
    // sort by key.
    for (const auto& [key, value] : attributes)
        list.append(QJsonObject{{"key", key}, {"value", QJsonObject{{"stringValue", value}}}});
    return list;
}

QString unixNanoseconds(const QDateTime& time)
{
    // Written as text because a JSON number read as a double is exact only up to 2^53, and
    // nanoseconds since 1970 are far beyond that.
    return QString::number(std::chrono::nanoseconds(Milliseconds(time.toMSecsSinceEpoch())).count());
}

QJsonObject exportRequest(const QString& name, Milliseconds started, const Attributes& attributes)
{
    const auto end = Clock::now();
    // The start is counted back from the wall clock, as `started` is a reading of elapsed time:
    // begun at 500 ms and recorded at 800 ms, the span starts 300 ms before its end.
    const auto start = end.addMSecs(-(Clock::elapsed() - started).count());
    const QJsonObject span{
        {"name", name},
        {"startTimeUnixNano", unixNanoseconds(start)},
        {"endTimeUnixNano", unixNanoseconds(end)},
        {"attributes", toJson(attributes)},
    };
    const QJsonObject scopeSpans{{"scope", QJsonObject{{"name", "game-client"}}}, {"spans", QJsonArray{span}}};
    const QJsonObject resource{{"attributes", toJson({{"service.name", logServiceName}})}};
    const QJsonObject resourceSpans{{"resource", resource}, {"scopeSpans", QJsonArray{scopeSpans}}};
    return {{"resourceSpans", QJsonArray{resourceSpans}}};
}

} // namespace

void configure(const LogConfig& config)
{
    processWide<State>().config = config;
}

void recordSpan(QString name, Milliseconds started, Attributes attributes)
{
    const auto& config = processWide<State>().config;
    if (!config.enableOtlp || config.otlpEndpoint.isEmpty())
        return;
    // Not awaited: the request runs on its own, and its time-out ends it.
    Http::send({
        .method = "POST",
        .url = tracesUrl(config.otlpEndpoint),
        .headers = {{"Content-Type", "application/json"}},
        .body = encodeJson(exportRequest(name, started, attributes)),
        .timeout = exportTimeout,
    });
}

} // namespace AppOtel
