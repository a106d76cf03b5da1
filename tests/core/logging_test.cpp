/*
 * Checks what leaves the program through its logs and traces. Plain text goes through redactString
 * alone, records are caught from the stream of AppLogger and compared as whole lines, so the order
 * of keys counts as well as the masking. Spans go to a fake transport that is put in place for all
 * of Http before the exporter is configured. Time is the test clock's, which a test moves by hand.
 */
#include "core/async/waiting.h"
#include "core/logging/app_logger.h"
#include "core/logging/app_otel.h"
#include "core/logging/redact.h"
#include "core/net/http.h"
#include "support/test_environment.h"

namespace {

// Each request is stored before the first suspension, so a test can read it while the reply is
// still an hour away.
struct SilentCollector : HttpTransport {
    Task<HttpResponse> send(HttpRequest request) override
    {
        requests.push_back(std::move(request));
        co_await sleepFor(1h);
        co_return {};
    }

    std::vector<HttpRequest> requests;
};

} // namespace

TEST(Redaction, MasksSecretsAndKeepsTheRest)
{
    // A match in plain text is rewritten as a lower-case key, "=" and the mask, so "Password :
    // hunter2" loses its spaces and capital. Inside JSON the quotes and escapes stay, and the
    // number 12345 becomes a quoted mask, which keeps the text parseable. The bare word "session"
    // is no secret.
    const std::pair<const char*, const char*> cases[] = {
        {"Password : hunter2 and TOKEN=abc end", "password=[REDACTED] and token=[REDACTED] end"},
        {"Authorization: Bearer abc.def end", "authorization=[REDACTED] end"},
        {"sent Basic cXVvcA== twice", "sent Basic [REDACTED] twice"},
        {R"({"refresh_token": "a b\"c", "id":7})", R"({"refresh_token": "[REDACTED]", "id":7})"},
        {R"({"password":12345,"id":7})", R"({"password":"[REDACTED]","id":7})"},
        {R"("{\"password\":\"a b\",\"id\":7}")", R"("{\"password\":\"[REDACTED]\",\"id\":7}")"},
        {"the session ended", "the session ended"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(redactString(text), masked);
}

TEST(AppLogger, WritesOrderedRedactedRecordsFromItsLevelUp)
{
    AppLogger::configure(LogConfig::fromJson(QJsonObject{{"level", "WARNING"}, {"enableConsole", false}}));
    QByteArrayList records;
    const auto log = AppLogger::records().subscribe([&](const QByteArray& record) { records << record; });
    // The right side of the merge wins where both name a value, so "Auth" gives way to "Nakama",
    // while the rpc of the left side stays. The empty userId gets no key in the record.
    const auto context = LogContext{.userId = "", .rpc = "ping", .component = "Auth"}.merge(
        {.component = "Nakama",
         .extra = {{"session_id", 5},
                   {"more", QJsonObject{{"note", "secret=1"}}},
                   {"items", QJsonArray{"token=abc", QJsonObject{{"password", "x"}}, QJsonArray{"key=1", 2}}}}});

    AppLogger::info("dropped", context);
    AppLogger::warn("failed", context, "token=abc");

    EXPECT_THAT(records,
                testing::ElementsAre(R"({"level":"WARN","msg":"failed","service":"verirarov-eriz-ovid","rpc":"ping",)"
                                     R"("component":"Nakama","session_id":"[REDACTED]",)"
                                     R"("more":{"note":"secret=[REDACTED]"},)"
                                     R"("items":["token=[REDACTED]",{"password":"[REDACTED]"},["key=1",2]],)"
                                     R"("error":"token=[REDACTED]"})"));
}

TEST(AppOtel, PostsTheSpanOfTheWorkWithoutWaitingForTheCollector)
{
    constexpr auto work = 340ms;
    const auto collector = std::make_shared<SilentCollector>();
    Http::setTransport(collector);
    // Three rounds give two requests: an empty endpoint sends nothing, trailing slashes are cut
    // before the path is added, and a path already there is not added again.
    for (const char* endpoint : {"", "http://collector//", "http://collector/v1/traces"}) {
        AppOtel::configure({.enableOtlp = true, .otlpEndpoint = endpoint});
        const auto started = Clock::elapsed();
        testClock().advance(work);
        AppOtel::recordSpan("rpc/ping", started, {{"rpc", "ping"}});
    }

    // Both are out at once, though the collector never answers.
    ASSERT_EQ(collector->requests.size(), 2);
    for (const auto& request : collector->requests)
        EXPECT_EQ(request.url.toString(), "http://collector/v1/traces");
    const auto span = Json::parse(collector->requests[0].body)
                          .value()["resourceSpans"]
                          .items()
                          .at(0)["scopeSpans"]
                          .items()
                          .at(0)["spans"]
                          .items()
                          .at(0);
    EXPECT_EQ(span["name"].text(), "rpc/ping");
    // The stamps are texts of nanoseconds too large for an int. Only their difference is fixed:
    // 340 ms is 340,000,000.
    EXPECT_EQ(span["endTimeUnixNano"].text().toLongLong() - span["startTimeUnixNano"].text().toLongLong(),
              std::chrono::nanoseconds(work).count());
}
